#pragma once
// TMenusEnsembleGrille: the main menu's grid commands bound to the grid-frame set of a timetable
// display, for the display's life.
//
// Threads: the user-interface thread only.

#include "display/menus/gestion/LiaisonGrilleMenus.h"

namespace orv {

class TFrameEnsembleGrille;

class TMenusEnsembleGrille final : public IEnsembleGrilleMenus
{
public:
    explicit TMenusEnsembleGrille(TFrameEnsembleGrille& AEnsemble) : FEnsemble(AEnsemble) {}

    void CoursPermutableClick() override;
    void PlacerAmenageClick() override;
    void ImprimerFeuillePresenceClick() override;
    void SelectionnerLesCoursDeLaPremiereGrilleClick() override;
    void PermuterDeuxCoursClick() override;
    void PermuterDeuxSeancesClick() override;
    bool PlacerAmenageEnabled() override;
    bool CoursEnSelectionPartiel() override;
    bool PermuterDeuxSeancesEnabled() override;
    bool SelectionnerLesCoursDeLaPremiereGrilleEnabled() override;

private:
    TFrameEnsembleGrille& FEnsemble;
};

} // namespace orv
