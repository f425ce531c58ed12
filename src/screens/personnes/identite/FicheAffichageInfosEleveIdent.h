#pragma once
// TFicheAffichageInfosEleveIdent: the identity tab of the student record. One student selected:
// civility and names, sex, birth date and place, nationality, whether of age, national number,
// address, telephones and e-mail, with the consents to SMS and to the letters about absences; a
// double click on the data or the pencil opens the editing dialog. Several students: a group of
// shared settings (sex, birth place, nationality, the two consents) applied to all at once, each
// showing the common value, nothing (combos) or grey (boxes) when they differ.
//
//   auto vue = FairePossede<TFicheAffichageInfosEleveIdent>(parent, monde);
//   vue->ActualiserAffichageInfosEleveIdent(false);
//
// In consultation (session access Consultation) the single panel and the group are disabled.
// Threads: the user-interface thread only.
//
// The identity of students and teachers:
// The identity views of a student (`TFicheAffichageInfosEleveIdent`, hosted by the student record)
// and of the teachers (`TFicheAffichageInfosProfIdent`, the teachers tab's "IDENTITE" display) and
// their modal editing dialogs (`TFicheAffichageInfosEleveIdentEdition`,
// `TFicheAffichageInfosProfIdentEdition`) ask everything of their world (`IMondeIdentiteEleve`,
// `IMondeIdentiteProfesseur`, `MondeIdentitePersonnes.h`), which the program answers over the open
// base (`TMondeIdentiteProfesseurProgramme`, made and registered by `TEcransIdentite` at start-up)
// and tests with recording fakes (`MondeIdentitePersonnesEssai.h`). Decisions:
//
// - **Saved field by field.** A dialog edits a private copy; "Valider" reads the stored record again
//   and sends one operation per changed field, in a fixed order (`ChampsIdentite.h`: the field, its
//   operation, its label), through the world's `ModifierChamp`; a refusal does not stop the next
//   fields (`EnregistrementIdentite.h`). Texts are compared exactly, the date as a number.
//
// - **Refusals are named.** Each refused field comes back with the service's reason (an identity or
//   a national number another person has, missing rights, another refusal) and one alert names the
//   reasons met and the fields not saved, the accepted fields staying saved (`TexteBilanIdentite`).
//   The program reads a rights refusal from the resource wrappers' flag of insufficient rights, or
//   from the user's right when the flag is not set.
//
// - **Shared boxes.** With several persons selected a consent box is checked when all accept, grey
//   whenever only some do (whatever it showed before), unchecked when none; the combos show the
//   common value or no line. Every change is one array operation over the selection.
//
// - **Consents need their channel.** The SMS consent is offered only with a mobile number, the
//   teachers' e-mail consent (client application only) only with an address; the value sent is the
//   box's and the channel's presence together.
//
// - **The students' world** (`TMondeIdentiteEleveProgramme`) goes through the student wrappers,
//   which answer no reason: after a refusal it reads the reason from the base (the user's right, a
//   national number or an identity of name, first name and birth date another student has). The
//   student view is made by the student record screen over it.
//
// - **Information sheets.** The identity family's world keeps, made when first asked, the print
//   world of the students' and teachers' information sheets
//   (`TMondeImpressionFichesRenseignementProgramme` over `TContenuFichesRenseignementProgramme`: the
//   records and what they point to, the TD groups with their partition and the options by promotion,
//   the guardians in the base's order, the memberships through the schooling screens' world that
//   start-up hands in, `CreerAppartenancesEleve` of `app/mondes/scolarite`);
//   `TImpressionFichesRenseignement` registers the two dialogs for "ETUDIANTS.IDENTITE" and
//   "PROFESSEURS.IDENTITE". A civility, birth place, nationality or admission method prints when the
//   record names one (the base keeps no flag to hide them). Tests: the sheets on recorded pages
//   (`ImprimableFicheRenseignement_test.cpp`, reference picture `fiche-renseignement-eleve`), the
//   program to PDF on the reference and school-size bases
//   (`app/demarrage/FichesRenseignementBaseOuverte_test.cpp`), the print tour; the bench
//   `bench/FichesRenseignement_bench.cpp` prints 100 and 1,000 students' sheets.
//
// - **Not built yet**: the mail merges (letters and SMS to the current list are answered "not in
//   this version").
//
// - **Tests**: the saving over tables of changes, the views and dialogs driven offscreen, reference
//   pictures of both views (`references/`), the program over the reference base
//   (`app/demarrage/IdentiteBaseOuverte_test.cpp`) and the screen tour of the teachers' display
//   (`TourEcransIdentite`). The bench `bench/IdentitePersonnes_bench.cpp` times the shared group for
//   10 and 1,000 selected students and the places' pick list opened over 50 and 5,000 places.

#include "screens/cadres/CadreLargeurParClasse.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinPanelAdresseVisualisation;
class TSXSkinPanelEMail;
class TSXSkinPanelTelephonesVisualisation;
struct IMondeIdentiteEleve;

class TFicheAffichageInfosEleveIdent : public TCadreLargeurParClasse
{
public:
    // AMonde outlives the frame.
    TFicheAffichageInfosEleveIdent(QWidget* AProprietaire, IMondeIdentiteEleve& AMonde);
    ~TFicheAffichageInfosEleveIdent() override;

    // The refresh the record screen calls.
    void ActualiserAffichageInfosEleveIdent(bool AActualiserListeSecondaire);

    // ---- what the controls' events run (public so that tests reach them)
    void ImgBtnAccepteSMSClick();
    void ImgDestinataireAbsenceClick();
    void CBBoxMultiSexeChange();
    void CBBoxMultiLieuNaissanceChange();
    void CBBoxMultiNationaliteChange();
    void BtnMultiLieuNaissanceClick();
    void BtnMultiNationaliteClick();
    void CheckBoxMultiAbsenceClick();
    void CheckBoxMultiSMSClick();
    void EditerIdentite();

    uint32_t EleveAffiche() const { return FEleveSelectionne; }

    QWidget* PanelInfosEleveIdent = nullptr;
    QLabel* PuceTitreIdentite = nullptr;
    TSXFlatBoutonImage* ImgBtnCrayonIdentite = nullptr;
    QWidget* PanelGroupBoxIdentite = nullptr;
    QLabel* LabelNom = nullptr;
    TSXFlatBoutonImage* imgSexe = nullptr;
    TSXFlatBoutonImage* ImgBtnAccepteSMS = nullptr;
    TSXFlatBoutonImage* ImgDestinataireAbsence = nullptr;
    QLabel* LabelNe = nullptr;
    QLabel* LabelDateNaissance = nullptr;
    QLabel* LabelMajeur = nullptr;
    QLabel* LabelLieuNaissance = nullptr;
    QLabel* LabelNationalite = nullptr;
    QLabel* PanelNumNat = nullptr;
    TSXSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
    TSXSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
    TSXSkinPanelEMail* PanelEmail = nullptr;
    QWidget* GroupBoxIdentiteMultiSel = nullptr;
    TSXbsSkinComboBox* CBBoxMultiSexe = nullptr;
    TSXbsSkinComboBox* CBBoxMultiLieuNaissance = nullptr;
    TSXFlatBoutonImage* BtnMultiLieuNaissance = nullptr;
    TSXbsSkinComboBox* CBBoxMultiNationalite = nullptr;
    TSXFlatBoutonImage* BtnMultiNationalite = nullptr;
    TSXSkinCheckBox* CheckBoxMultiSMS = nullptr;
    TSXSkinCheckBox* CheckBoxMultiAbsence = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void ActualiserPanneau();
    void Effacer();
    void Reafficher();
    void RemplirMultiSelection();
    void Disposer() override;
    void CouperNom();
    bool Modifiable();
    bool IgnorerChangement();

    IMondeIdentiteEleve& FMonde;
    uint32_t FEleveSelectionne = 0;
    std::vector<uint32_t> FSelection;
    QString FNomComplet;
    bool OnActualise = false;
};

} // namespace orv
