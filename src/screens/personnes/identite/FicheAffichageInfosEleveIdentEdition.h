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

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;
class TSXbsSkinEdit;
class TSXbsSkinMaskEdit;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;
struct IMondeIdentiteEleve;
struct TypeEleve;
enum class TypeListeEditable : uint8_t;

class TFicheAffichageInfosEleveIdentEdition : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the dialog.
    explicit TFicheAffichageInfosEleveIdentEdition(IMondeIdentiteEleve& AMonde, QWidget* AParent = nullptr);
    ~TFicheAffichageInfosEleveIdentEdition() override;

    // Shows the dialog modally; true when validated.
    bool Executer();

    // ---- what the controls' events run (public so that tests reach them)
    void BtnValiderClick();
    void BtnAnnulerClick();
    void EditerListe(TypeListeEditable AListe, TSXbsSkinComboBox* ACombo);

    uint32_t Eleve() const { return FNoEleve; }
    const TypeEleve& Copie() const { return *FEleveModifie; }

    QWidget* PanelEleveIdent = nullptr;
    TSXbsSkinComboBox* CBCivilite = nullptr;
    TSXbsSkinEdit* OzmPanelNom = nullptr;
    TSXbsSkinEdit* OzmPanelNomJF = nullptr;
    TSXbsSkinEdit* OzMPanelPrenoms = nullptr;
    TSXSkinRadioButton* RBFeminin = nullptr;
    TSXSkinRadioButton* RBMasculin = nullptr;
    TSXbsSkinDateEdit* EditDateNaissance = nullptr;
    TSXbsSkinComboBox* CBLieuNaissance = nullptr;
    TSXFlatBoutonImage* BtnLieuNaissance = nullptr;
    TSXbsSkinComboBox* CBNationalite = nullptr;
    TSXFlatBoutonImage* BtnNationalite = nullptr;
    TSXbsSkinEdit* OzMPanelNumeroNational = nullptr;
    TSXbsSkinEdit* OzMPanelEmail = nullptr;
    TSXbsSkinEdit* OzMPanelAdresse[4] = {};
    TSXbsSkinMaskEdit* OzMPanelCodePostal = nullptr;
    TSXbsSkinComboBox* CBVille = nullptr;
    TSXFlatBoutonImage* BtnVille = nullptr;
    TSXbsSkinComboBox* CBProvince = nullptr;
    TSXFlatBoutonImage* BtnProvince = nullptr;
    TSXbsSkinComboBox* CBNumPays = nullptr;
    TSXFlatBoutonImage* BtnNumPays = nullptr;
    TSXbsSkinEdit* OzMPanelTelephone = nullptr;
    TSXbsSkinMaskEdit* OzMPanelTelephonePortIndicatif = nullptr;
    TSXbsSkinEdit* OzMPanelTelephonePort = nullptr;
    TSXSkinCheckBox* CheckBoxSMS = nullptr;
    TSXSkinCheckBox* ChkAbsence = nullptr;
    TSXbsSkinButton* btnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Actualiser();
    void RemplirListes();
    void Reafficher();
    bool IgnorerChangement();
    void Fermer(bool AValide);

    IMondeIdentiteEleve& FMonde;
    uint32_t FNoEleve = 0;
    Possede<TypeEleve> FEleveModifie;
    bool OnActualise = false;
    bool FValide = false;
};

} // namespace orv
