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

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/planning/cadres/FicheAffichageEnsembleGrille.h"

#include <array>
#include <cstdint>

class QWidget;

namespace orv {

class IMondePlanningHebdo;
class TFrameEnsembleGrille;
class TFrameGrillePlanningHebdomadaire;

// The widths the display asks for, by screen-size class (640×480 to the largest).
struct TReglagesPlanningHebdo
{
    TLargeursNecessaires LargeursNecessaires{400, 540, 700, 850, 950, 1050, 1300};
};

class TFicheAffichageGrillePlanningHebdomadaire : public TFicheAffichageEnsembleGrille,
                                                  public TEcranSurMonde<TFicheAffichageGrillePlanningHebdomadaire, IMondePlanningHebdo>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrillePlanningHebdomadaire";
    // The world at the time a display opens the form; null leaves the registry's placeholder.

    // AMonde outlives the form.
    TFicheAffichageGrillePlanningHebdomadaire(QWidget* AProprietaire, IMondePlanningHebdo& AMonde,
                                              const TReglagesPlanningHebdo& AReglages = {});
    ~TFicheAffichageGrillePlanningHebdomadaire() override;

    TFrameGrillePlanningHebdomadaire* Frame() const;
    // The refresh of the display (its argument, the secondary list's, does not matter here).
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    IMondePlanningHebdo& FMonde;
};

} // namespace orv
