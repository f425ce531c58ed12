#pragma once
// TFrameImpGrillePresentation: how a printed grid looks: the font and its sizes (courses,
// resource names, grid title, additional information and grid footer, page footer), the widest
// vertical-axis legend, where the course hours are written, the extra lines and the colouring of
// the courses. The hosts move its four panels into group boxes of their own. Every change is
// written at once into the report's options, mirrored on the sketch, and font changes are passed
// on to the printable grid.
//
//   presentation->Initialisation(rapport, previ, base.SitesActifs());
//   presentation->OnModifierHoraires = [] { OuvrirParametres("GEN", "HORAIRES"); };
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class TPoliceImpression;
class TRapport;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinImpressionPrevi;
class TSXSkinPanel;
class TSXSkinRadioButton;
enum class TypeCouleurCoursImp : uint8_t;

class TFrameImpGrillePresentation : public TSXSkinFrame
{
public:
    explicit TFrameImpGrillePresentation(QWidget* AParent = nullptr);

    // The report (its first printable a grid of the program) and the sketch are not owned.
    // ASitesActifs: whether the base has active sites (colouring by site is offered).
    void Initialisation(TRapport& ARapport, TSXSkinImpressionPrevi* AVisualisation, bool ASitesActifs);
    void ActualiserAffichageAvecOptions();

    void SetCaptionCBCadreJours(const QString& ATexte);
    void SetVisibleCBCadreHoraire(bool ABoolean);
    void SetLabelTaillePoliceNomRessource(const QString& ATexte);
    void SetVisibiliteTaillePoliceTranche(bool AEstVisible);
    void SetEditableLargeurMaxTranche(bool AEstEditable);
    // The widest vertical-axis legend brought within its bounds, without a message.
    static void ModifierLargeurTrancheMaxSiHorsLimite(TRapport* ARapport);
    // The largest width the page allows on the vertical axis, in centimetres, at least 1: a
    // third of the horizontal paper side less the side margins.
    static long double LargeurMaxTrancheLimite(const TRapport& ARapport);
    // A width entered as the in-place editor gives it: bounded, stored, told when corrected.
    void AppliquerSaisieLargeurMaxTranche(double AValeur, bool AAvecMessage);

    // Opens the hour settings (the host binds the settings window).
    std::function<void()> OnModifierHoraires;
    // The colour of single-coloured courses chosen (the skinned colour dialog by default);
    // false when cancelled.
    std::function<bool(int32_t& ACouleur)> ChoisirCouleur;

    TSXSkinPanel* PanelPolice = nullptr;
    TSXSkinPanel* PanelHoraire = nullptr;
    TSXSkinPanel* PanelLigneGrille = nullptr;
    TSXSkinPanel* PanelCouleurs = nullptr;

    TSXbsSkinComboBox* ComboBoxNomPolice = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePolice = nullptr;
    TSXbsSkinComboBox* ComboBoxTailleMinPolice = nullptr;
    TSXSkinPanel* PanelTaillePoliceTranche = nullptr;
    QLabel* LabelTaillePoliceTranche = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePoliceTranche = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePoliceTrancheMin = nullptr;
    TSXSkinPanel* PanelAutresTailles = nullptr;
    QLabel* LabelLargeurMaxTranche = nullptr;
    TSXbsSkinEdit* EditLargeurMaxTranche = nullptr;
    QLabel* LabelCm = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePoliceTitreDeGrille = nullptr;
    TSXbsSkinComboBox* ComboBoxTailleMinPoliceTitreDeGrille = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePoliceInfosEtPiedDeGrille = nullptr;
    TSXbsSkinComboBox* ComboBoxTaillePolicePiedDePage = nullptr;

    TSXSkinRadioButton* RadioButtonHorairesGrille = nullptr;
    TSXSkinRadioButton* RadioButtonHorairesCours = nullptr;
    TSXbsSkinButton* BtnModifierHoraire = nullptr;

    TSXSkinCheckBox* CheckBoxLignesGrille = nullptr;
    TSXSkinCheckBox* CheckBoxLignesDemiPension = nullptr;
    TSXSkinCheckBox* CheckBoxCadreJours = nullptr;
    TSXSkinCheckBox* CheckBoxCadreHoraires = nullptr;

    TSXSkinRadioButton* RadioButtonCouleurAucune = nullptr;
    TSXSkinRadioButton* RadioButtonFondCouleur = nullptr;
    TSXSkinRadioButton* RadioButtonFondMatiere = nullptr;
    TSXSkinRadioButton* RadioButtonFondType = nullptr;
    TSXSkinRadioButton* RadioButtonFondSite = nullptr;
    TSXSkinRadioButton* RadioButtonFondAutre = nullptr;
    TSXSkinPanel* PanelCouleurFondUni = nullptr;
    TSXSkinRadioButton* RadioButtonTexteCouleur = nullptr;
    TSXSkinRadioButton* RadioButtonTexteMatiere = nullptr;
    TSXSkinRadioButton* RadioButtonTexteType = nullptr;
    TSXSkinRadioButton* RadioButtonTexteSite = nullptr;

private:
    void ConstruirePolices();
    void ConstruireHoraires();
    void ConstruireLignes();
    void ConstruireCouleurs();
    void LierTailles(TSXbsSkinComboBox* ASouhaitee, TSXbsSkinComboBox* AMin, TPoliceImpression& (*APolice)(TRapport&));
    void LierTailleSeule(TSXbsSkinComboBox* ASouhaitee, TPoliceImpression& (*APolice)(TRapport&));
    void Propager();
    void ChargerCouleurs();
    void ActivationCouleurs();
    void SetCouleurCours(TypeCouleurCoursImp ACouleur);
    void ActualiserPanelCouleur();
    void ActualiserVisualisation();

    TRapport* FRapport = nullptr;
    TSXSkinImpressionPrevi* FVisualisation = nullptr;
    bool FSitesActifs = true;
};

} // namespace orv
