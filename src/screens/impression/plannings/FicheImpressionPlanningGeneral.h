#pragma once
// TFicheImpressionPlanningGeneral: the dialog that prints general plannings: grids whose lines
// are resources (teachers, promotions or rooms) and whose other axis is the hours of one or
// several days, over a chosen period: all days in one grid, one grid a day, or days not chained,
// with as many resources a grid and grids a page as the user chooses. Opened from a resource
// planning display it prints that display's genre; from the general planning of courses it
// prints the three genres, the user choosing which one the content and title trees show. Opened
// on a display showing one day, only that day is checked, and the day set read from the settings
// is what is written back. A run adapts some options to itself; they are put back after it
// whatever happened. The dialog closes only when an output went through.
//
//   TFicheImpressionPlanningGeneral fiche(monde, base, &parametres, &jours, proprietaire);
//   fiche.Init({"COURS", "PLANNINGGENERALNG"}, reglages, nullptr, QStringLiteral("ImpCoursPlanningGeneral"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "domain/temps/JourOV.h"
#include "screens/impression/emplois/FicheImpressionGrille.h"
#include <optional>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QSpinBox;

namespace orv {

class IMondeImpressionPlanning;
class TImpChoixRenduClient;
class TImprimablePlanning;
class TJoursGrilles;
class TOptionsImprimablePlanning;
class TParametresUtilisateur;
class TSXSkinTreeControl;
enum class TypeGenreListeAvecImpressionPlanning : uint8_t;

class TFicheImpressionPlanningGeneral : public TFicheImpressionGrille
{
public:
    // The world, the base, the user's settings and the display's days outlive the dialog;
    // without settings (null) components, session numbers and calendar weeks keep their
    // defaults; without days (null) the dialog opens on the saved days.
    TFicheImpressionPlanningGeneral(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const TParametresUtilisateur* AParametres,
                                    const IMondeImpressionPlanning* AJours, QWidget* AProprietaire = nullptr);
    ~TFicheImpressionPlanningGeneral() override;

    void Preparer() override;
    void ApercuOuImprimer(bool AApercu) override;
    void EcrireReglages() override;
    void RechargerReglages(TProprietes& AReglages) override;

    // The general mode: the three genres, one chosen in the genre combo.
    bool ModeGeneral() const;
    // 0 teachers, 1 promotions, 2 rooms.
    int GenreCourant() const;
    TypeGenreListeAvecImpressionPlanning GenrePlanning() const;
    TImprimablePlanning* ImprimablePlanning() const { return FImprimable; }
    TOptionsImprimablePlanning& OptionsPlanning() const;
    // The week-day each of the seven day boxes shows.
    const std::array<TypeJourOV, 7>& TableJoursPlanning() const { return FTableJours; }
    TImpChoixRenduClient* ChoixRendu(int AGenre) const { return FChoixRendu.at(size_t(AGenre)).get(); }
    TImpChoixRenduClient* ChoixRenduTitre(int AGenre) const { return FChoixRenduTitre.at(size_t(AGenre)).get(); }

    TSXSkinPanel* PanelSelectionGenre = nullptr;
    QComboBox* ComboBoxChoixGenreRess = nullptr;
    TSXSkinTreeControl* TreeControlVCL1 = nullptr;
    TSXSkinPanel* PanelOptions = nullptr;
    TSXSkinGroupBox* GroupBoxIdentRessources = nullptr;
    TSXSkinTreeControl* TreeControlIdentRessource = nullptr;
    TSXSkinPanel* PanelOptionsDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxFusionCoursPartie = nullptr;

    QComboBox* ComboBoxHeureDebut = nullptr;
    QComboBox* ComboBoxHeureFin = nullptr;
    std::array<TSXSkinCheckBox*, 7> CheckBoxPlageJour{};
    QLabel* LabelNombreRessourcesParGrille = nullptr;
    QSpinBox* ComboBoxNombreRessourcesParGrille = nullptr;
    TSXSkinCheckBox* CheckBoxRessourcesSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxSautPageChaqueRessource = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserTranche = nullptr;
    TSXSkinRadioButton* RadioButtonJoursMemePage = nullptr;
    TSXSkinRadioButton* RadioButtonGrilleUnique = nullptr;
    TSXSkinRadioButton* RadioButtonUneGrilleParJour = nullptr;
    TSXSkinRadioButton* RadioButtonNbGrillesParPage = nullptr;
    QComboBox* ComboBoxNombreGrillesParPage = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserGrille = nullptr;
    TSXSkinPanel* PanelOptionDisposition = nullptr;
    TSXSkinGroupBox* GroupBoxPartieDiplome = nullptr;

    TSXSkinCheckBox* CheckBoxRenvoisParBloc = nullptr;

private:
    void ConstruirePageContenu();
    void ConstruirePageDisposition();
    void ConstruirePagePresentation();
    void Defauts();
    void DefautsRendu(int AGenre);
    void InitialiserCadres();
    void GenreIdentification(int AGenre);
    void ConstruireArbres(int AGenre);
    void CocherDepuisOptions();
    void JoursDepuisCases();
    void Activations();
    // "Regrouper par diplôme" is offered: promotions chosen by a selection holding parts besides
    // whole promotions.
    bool RegroupementParDiplomeOffert() const;
    // The Contenu page by the grouping: the course choice beside the contents, or the contents
    // alone under the unavailabilities and wishes while grouping by promotion.
    void DisposerPageContenu();
    void ActualiserRenvois();
    void ChangerGrillesParPage();
    void CibleChangee();
    void DispositionChangee();
    void FiltreDepuisCases();
    void ActualiserVisualisation() override;
    TRenduCoursOV* Rendu(int AGenre) const;

    const TParametresUtilisateur* FParametres;
    const IMondeImpressionPlanning* FJours;
    std::array<std::unique_ptr<TImpChoixRenduClient>, 3> FChoixRendu;
    std::array<std::unique_ptr<TImpChoixRenduClient>, 3> FChoixRenduTitre;
    TImprimablePlanning* FImprimable = nullptr;
    TJoursGrilles* FSources = nullptr;
    std::array<TypeJourOV, 7> FTableJours{1, 2, 3, 4, 5, 6, 7};
    // The day preselected from a display that shows one day; none otherwise.
    std::optional<TypeJourOV> FJourActifOuverture;
    // The day set read from the settings, written back in place of the preselected day.
    TypeEnsembleJoursOV FSauvegardeJour;
    int32_t FGrillesParPage = 1;
    bool FAvecComposantes = false;
    bool FAvecNoSemainesCalendaires = false;
    bool FAvecNumeroOrdreSessionCours = false;
    bool FCasesChargees = false;
};

} // namespace orv
