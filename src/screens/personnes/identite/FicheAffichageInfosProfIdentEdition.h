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

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

class QLabel;
class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;
class TSXbsSkinEdit;
class TSXbsSkinMaskEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
struct IMondeIdentiteProfesseur;
struct TypeRessource;
enum class TypeListeEditable : uint8_t;

class TFicheAffichageInfosProfIdentEdition : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the dialog.
    explicit TFicheAffichageInfosProfIdentEdition(IMondeIdentiteProfesseur& AMonde, QWidget* AParent = nullptr);
    ~TFicheAffichageInfosProfIdentEdition() override;

    // Shows the dialog modally; true when validated.
    bool Executer();

    // ---- what the controls' events run (public so that tests reach them)
    void BtnValideClick();
    void BtnAnnuleClick();
    // A "..." button: the editable list, then the chosen entry into the copy.
    void EditerListe(TypeListeEditable AListe);

    uint32_t Professeur() const { return FNoProf; }
    const TypeRessource& Copie() const { return *FProfModifie; }

    QWidget* PanelProfIdent = nullptr;
    TSXbsSkinComboBox* CBCivilite = nullptr;
    TSXbsSkinEdit* EditNom = nullptr;
    TSXbsSkinEdit* EditNomJF = nullptr;
    TSXbsSkinEdit* EditPrenoms = nullptr;
    TSXbsSkinDateEdit* EditDateNaissance = nullptr;
    TSXbsSkinEdit* EditEmail = nullptr;
    TSXSkinCheckBox* CBRecevoirEMail = nullptr;
    TSXbsSkinEdit* EditAdresse[4] = {};
    TSXbsSkinMaskEdit* EditCodePostal = nullptr;
    TSXbsSkinComboBox* CBVille = nullptr;
    TSXFlatBoutonImage* BtnVille = nullptr;
    TSXbsSkinComboBox* CBProvince = nullptr;
    TSXFlatBoutonImage* BtnProvince = nullptr;
    TSXbsSkinComboBox* CBNumPays = nullptr;
    TSXFlatBoutonImage* BtnNumPays = nullptr;
    TSXbsSkinEdit* EditTelephone = nullptr;
    TSXbsSkinMaskEdit* EditTelephonePortIndicatif = nullptr;
    TSXbsSkinEdit* EditTelephonePort = nullptr;
    TSXSkinCheckBox* CheckBoxSMS = nullptr;
    TSXbsSkinButton* BtnValide = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Actualiser();
    void RemplirListes();
    void Reafficher();
    void ActualiserCases();
    bool IgnorerChangement();
    void Fermer(bool AValide);

    IMondeIdentiteProfesseur& FMonde;
    uint32_t FNoProf = 0;
    Possede<TypeRessource> FProfModifie;
    bool OnActualise = false;
    bool FValide = false;
};

} // namespace orv
