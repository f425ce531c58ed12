#pragma once
// TFicheAffichageInfosEleveScola: the schooling tab of the student record. One student: the
// current year (admission method, repeating the year, promotions, TD groups and options, and the
// history or the read-only assignment list chosen by two radio buttons) and the previous year's
// training; a pencil or a double click opens the schooling dialog, a double click on the
// promotions the dialog of his promotions at a date. Several students: the admission method and
// the repeating flag given to all at once (no line, a grey box when they differ).
//
//   auto vue = FairePossede<TFicheAffichageInfosEleveScola>(parent, monde);
//   vue->Entrer();
//
// In consultation (session access Consultation) the panels are disabled.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <cstdint>
#include <vector>

class QLabel;

namespace orv {

class TFrameHistoriquePromosEtudiant;
class TFrameListeAffectationsPromosEtudiants;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;
struct IMondeScolariteEleve;

class TFicheAffichageInfosEleveScola : public TSXSkinFrame
{
public:
    // AMonde outlives the frame.
    TFicheAffichageInfosEleveScola(QWidget* AProprietaire, IMondeScolariteEleve& AMonde);
    ~TFicheAffichageInfosEleveScola() override;

    // Shows the history.
    void Entrer();
    // Everything read again from the selection.
    void ActualiserAffichageInfosEleveScola(bool AActualiserListeSecondaire);

    // ---- what the controls' events run (public so that tests reach them)
    void BtnAffectationsClick();
    void CBEleveMultiRedoublantClick();
    void CBModaliteMultiAdmissionChange();
    void BtnModaliteMultiAdmissionClick();
    void EditerScolarite();
    void EditerPromotions();

    uint32_t EleveAffiche() const { return FEleveSelectionne; }
    TFrameHistoriquePromosEtudiant* FrameHistorique() const { return FFrameHistorique; }
    TFrameListeAffectationsPromosEtudiants* FrameListeAffectations() const { return FFrameListeAffectations; }

    QWidget* PanelInfosEleveScola = nullptr;
    QWidget* PanelTitreScolarite = nullptr;
    QLabel* IdentitePuceTitreScolarite = nullptr;
    TSXFlatBoutonImage* ImgBtnCrayonScolarite = nullptr;
    QLabel* LabelRedoublant = nullptr;
    QWidget* PanelScolarite = nullptr;
    QWidget* PanelModaliteAdmission = nullptr;
    QLabel* LabelModAdm = nullptr;
    QLabel* LabelAdmission = nullptr;
    QWidget* PanelPromotionTD = nullptr;
    QLabel* LabelPromotion = nullptr;
    QLabel* LabelTD = nullptr;
    QLabel* LabelOptions = nullptr;
    QWidget* PanelListeAffectations = nullptr;
    QWidget* PanelChangements = nullptr;
    QWidget* PanelBoutonsRadio = nullptr;
    TSXSkinRadioButton* BtnListeAffectation = nullptr;
    TSXSkinRadioButton* BtnHistorique = nullptr;
    QWidget* PanelAnneePrecedente = nullptr;
    QLabel* TitreAnneePrecedente = nullptr;
    QLabel* lblFormationAnt = nullptr;
    QLabel* Labelcursus = nullptr;
    TSXFlatBoutonImage* BtnCrayon2 = nullptr;
    QWidget* GroupBoxScolaMultiSel = nullptr;
    QLabel* LabelMultiAdmission = nullptr;
    TSXbsSkinComboBox* CBModaliteMultiAdmission = nullptr;
    TSXFlatBoutonImage* BtnModaliteMultiAdmission = nullptr;
    TSXSkinCheckBox* CBEleveMultiRedoublant = nullptr;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void RemplirLabels();
    void RemplirMultiSelection(bool AAvecEtat);
    void AfficherFrameChangements();
    void Disposer();
    bool IgnorerChangement();

    IMondeScolariteEleve& FMonde;
    uint32_t FEleveSelectionne = 0;
    std::vector<uint32_t> FSelection;
    TFrameHistoriquePromosEtudiant* FFrameHistorique = nullptr;
    TFrameListeAffectationsPromosEtudiants* FFrameListeAffectations = nullptr;
    bool OnActualise = false;
};

// Fills an admission-method combo box: the empty line, then every method; selects the method's
// line (0 for none).
void RemplirComboModalitesAdmission(TSXbsSkinComboBox& ACombo, IMondeScolariteEleve& AMonde);
void SelectionnerModaliteAdmission(TSXbsSkinComboBox& ACombo, IMondeScolariteEleve& AMonde, uint32_t AModalite);
// The method of a line (0 for the empty line or none).
uint32_t ModaliteAdmissionDeLigne(IMondeScolariteEleve& AMonde, int ALigne);

} // namespace orv
