#pragma once
// TFicheAffichageInfosEleveIdentEdition: the modal dialog in which the identity of the first
// selected student is edited on a private copy: civility, names, sex, birth date and place,
// nationality, national number, e-mail, postal address, telephones, the consent to SMS and the
// recipient of the letters about absences. "Valider" reads the stored record again and sends one
// student-service operation per changed field; the refusals (an identity or a national number
// another student has, missing rights…) are told in one alert that names them and the fields not
// saved, the accepted fields staying saved. The current display and its list are refreshed after.
//
//   TFicheAffichageInfosEleveIdentEdition dialogue(monde);
//   dialogue.Executer();
//
// In consultation (session access Consultation) or without the right to change students the
// panel is disabled.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/FicheEditionIdentite.h"

#include <cstdint>
#include <memory>

class QWidget;

namespace orv {

class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;
struct IMondeIdentiteEleve;
struct TypeEleve;

class TFicheAffichageInfosEleveIdentEdition : public TFicheEditionIdentite
{
public:
    // AMonde outlives the dialog.
    explicit TFicheAffichageInfosEleveIdentEdition(IMondeIdentiteEleve& AMonde, QWidget* AParent = nullptr);
    ~TFicheAffichageInfosEleveIdentEdition() override;

    uint32_t Eleve() const { return FNumero; }
    const TypeEleve& Copie() const { return *FEleveModifie; }

    TSXSkinRadioButton* RBFeminin = nullptr;
    TSXSkinRadioButton* RBMasculin = nullptr;
    TSXbsSkinComboBox* CBLieuNaissance = nullptr;
    TSXFlatBoutonImage* BtnLieuNaissance = nullptr;
    TSXbsSkinComboBox* CBNationalite = nullptr;
    TSXFlatBoutonImage* BtnNationalite = nullptr;
    TSXbsSkinEdit* EditNumeroNational = nullptr;
    TSXSkinCheckBox* ChkAbsence = nullptr;

private:
    QString NomPersonne(uint32_t ANumero) override;
    bool DroitModification() override;
    QStringList Preparer() override;
    TBilanIdentite Enregistrer() override;
    void RemplirListes() override;
    void Reafficher() override;
    void ActualiserCases() override;

    IMondeIdentiteEleve& FMonde;
    Possede<TypeEleve> FEleveModifie;
};

} // namespace orv
