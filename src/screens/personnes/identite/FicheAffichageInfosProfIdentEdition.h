#pragma once
// TFicheAffichageInfosProfIdentEdition: the modal dialog in which the identity of the current
// teacher is edited on a private copy: civility, names, birth date, e-mail and the consent to
// e-mails from students, postal address, telephones and the consent to SMS. "Valider" reads the
// stored record again and sends one operation per changed field (the name through the resource
// service, the rest through the teacher service); the refusals are told in one alert that names
// them and the fields not saved, the accepted fields staying saved. Closing the dialog refreshes
// the current display and its list.
//
//   TFicheAffichageInfosProfIdentEdition dialogue(monde);
//   dialogue.Executer();
//
// In consultation (session access Consultation) or without the right to change teachers the
// panel is disabled.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/FicheEditionIdentite.h"

#include <cstdint>
#include <memory>

class QWidget;

namespace orv {

class TSXSkinCheckBox;
struct IMondeIdentiteProfesseur;
struct TypeRessource;

class TFicheAffichageInfosProfIdentEdition : public TFicheEditionIdentite
{
public:
    // AMonde outlives the dialog.
    explicit TFicheAffichageInfosProfIdentEdition(IMondeIdentiteProfesseur& AMonde, QWidget* AParent = nullptr);
    ~TFicheAffichageInfosProfIdentEdition() override;

    uint32_t Professeur() const { return FNumero; }
    const TypeRessource& Copie() const { return *FProfModifie; }

    TSXSkinCheckBox* CBRecevoirEMail = nullptr;

private:
    QString NomPersonne(uint32_t ANumero) override;
    bool DroitModification() override;
    QStringList Preparer() override;
    TBilanIdentite Enregistrer() override;
    void RemplirListes() override;
    void Reafficher() override;
    void ActualiserCases() override;

    IMondeIdentiteProfesseur& FMonde;
    Possede<TypeRessource> FProfModifie;
};

} // namespace orv
