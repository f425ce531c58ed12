#pragma once
// TFrameImpGrilleDisposition: the layout of a printed grid: which axis carries the hours (the
// axes swap with their legends), on which sides each axis's legends are printed (never none),
// the page orientation, the days and hours printed and, for week-per-line timetables, how dates
// are written. Every change is written at once into the options and mirrored on the sketch.
//
//   disposition->Init(rapport.Options(), DonnerOptionsGrille(rapport), previ,
//                     [this](QWidget*) { ActualiserFiche(); }, TPlagesGrilleImp::DeLaBase(base));
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "printing/cadres/PlagesGrilleImp.h"

#include <functional>

class QLabel;

namespace orv {

class TOptionsImprimableGrille;
class TOptionsRapport;
class TSXbsSkinButton;
class TSXCustomCBRB;
class TSXbsSkinComboBox;
class TSXSkinCheckBox;
class TSXSkinImpressionPrevi;
class TSXSkinPanel;
class TSXSkinRadioButton;

class TFrameImpGrilleDisposition : public TSXSkinFrame
{
public:
    explicit TFrameImpGrilleDisposition(QWidget* AParent = nullptr);
    ~TFrameImpGrilleDisposition() override;

    // Told which control changed the layout (null for a swap of the axes).
    using TProcActualiserFiche = std::function<void(QWidget* AControle)>;

    // The options and the sketch are not owned.
    void Init(TOptionsRapport& AOptionsRapport, TOptionsImprimableGrille& AOptionsGrille,
              TSXSkinImpressionPrevi* AVisualisation, TProcActualiserFiche AProcedureActualiserFiche,
              const TPlagesGrilleImp& APlages);
    void ActualiserAffichageAvecOptions();
    // The caption of the axis that is not the hours (the printed genre of a planning).
    void SetLabelTranche(const QString& ATexte);
    void SetPositionDatesVisibilite(bool AVisible);
    void PermuterAxes();

    TSXSkinPanel* PanelDefinitionAxes = nullptr;
    QLabel* LabelEnColonne = nullptr;
    QLabel* LabelEnLigne = nullptr;
    TSXSkinPanel* PanelJours = nullptr;
    QLabel* LabelJours = nullptr;
    TSXSkinPanel* PanelHeures = nullptr;
    QLabel* LabelHeures = nullptr;
    TSXbsSkinButton* BtnPermuterAxesFlecheHaut = nullptr;
    TSXbsSkinButton* BtnPermuterAxesFlecheBas = nullptr;
    TSXSkinCheckBox* CBAGauche = nullptr;
    TSXSkinCheckBox* CBADroite = nullptr;
    TSXSkinCheckBox* CBEnHaut = nullptr;
    TSXSkinCheckBox* CBEnBas = nullptr;
    TSXSkinPanel* PanelOrientation = nullptr;
    TSXSkinRadioButton* RBPortrait = nullptr;
    TSXSkinRadioButton* RBPaysage = nullptr;
    TSXSkinPanel* PanelDefinitionPlage = nullptr;
    TSXbsSkinComboBox* ComboBoxJourDebut = nullptr;
    TSXbsSkinComboBox* ComboBoxJourFin = nullptr;
    TSXbsSkinComboBox* ComboBoxHeureDebut = nullptr;
    TSXbsSkinComboBox* ComboBoxHeureFin = nullptr;
    TSXSkinPanel* PanelPositionDates = nullptr;
    TSXSkinRadioButton* RBJourParJour = nullptr;
    TSXSkinRadioButton* RBDebutFinSemaine = nullptr;

private:
    void ConstruireAxes();
    void ConstruirePlage();
    void RemplirPlages();
    void ChargerLegendes();
    void CocherLegende(TSXCustomCBRB* ACase, TSXCustomCBRB* AAutre, bool AVerticale, int AMembre);
    void ChangerJours(bool ADebut);
    void ChangerHeures(bool ADebut);
    void Actualiser();

    TOptionsRapport* FOptionsRapport = nullptr;
    TOptionsImprimableGrille* FOptionsGrille = nullptr;
    TSXSkinImpressionPrevi* FVisualisation = nullptr;
    TProcActualiserFiche FProcActualiserFiche;
    TPlagesGrilleImp FPlages;
};

} // namespace orv
