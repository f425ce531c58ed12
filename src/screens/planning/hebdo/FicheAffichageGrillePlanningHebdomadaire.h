#pragma once
// TFicheAffichageGrillePlanningHebdomadaire: the display form of the weekly planning of the
// teachers', classes' and rooms' tabs ("PLANNINGHEBDONG"): a panel filling the display with one
// weekly planning frame over a set of weekly grids. Each refresh shows the resource selected in
// the current list over the user's display weeks, narrows the course sheet to that resource's
// courses in those weeks and selects them in the grid.
//
//   TFicheAffichageGrillePlanningHebdomadaire::Enregistrer(registre, [] { return monde; });
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

class IMondePlanningHebdo;
class TFrameEnsembleGrille;
class TFrameGrillePlanningHebdomadaire;
class TRegistreClassesCadres;

// The widths the display asks for, by screen-size class (640×480 to the largest).
struct TReglagesPlanningHebdo
{
    std::array<int32_t, 7> LargeursNecessaires{400, 540, 700, 850, 950, 1050, 1300};
};

class TFicheAffichageGrillePlanningHebdomadaire : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrillePlanningHebdomadaire";
    // The world at the time a display opens the form; null leaves the registry's placeholder.
    using TFournisseurMonde = std::function<IMondePlanningHebdo*()>;

    // AMonde outlives the form.
    TFicheAffichageGrillePlanningHebdomadaire(QWidget* AProprietaire, IMondePlanningHebdo& AMonde,
                                              const TReglagesPlanningHebdo& AReglages = {});
    ~TFicheAffichageGrillePlanningHebdomadaire() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    QWidget* PanelGrille() const { return FPanelGrille; }
    TFrameEnsembleGrille* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }
    TFrameGrillePlanningHebdomadaire* Frame() const;
    // The refresh of the display (its argument, the secondary list's, does not matter here).
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    IMondePlanningHebdo& FMonde;
    TReglagesPlanningHebdo FReglages;
    QWidget* FPanelGrille = nullptr;
    TFrameEnsembleGrille* FEnsembleFrameGrille = nullptr;
};

} // namespace orv
