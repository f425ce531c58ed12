/*
 * Passes each menu click and each menu query straight to the frame set's member of the same name
 * and adds no test or state of its own. A click does not first ask the matching Enabled method, so
 * a rule about when a command may run belongs in the frame set. The set is held by reference and
 * must outlive this object.
 */
#include "screens/planning/cadres/MenusEnsembleGrille.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

namespace orv {

void TMenusEnsembleGrille::CoursPermutableClick() { FEnsemble.CoursPermutableClick(); }
void TMenusEnsembleGrille::PlacerAmenageClick() { FEnsemble.PlacerAmenageClick(); }
void TMenusEnsembleGrille::ImprimerFeuillePresenceClick() { FEnsemble.ImprimerFeuillePresenceClick(); }
void TMenusEnsembleGrille::SelectionnerLesCoursDeLaPremiereGrilleClick() { FEnsemble.SelectionnerLesCoursDeLaPremiereGrilleClick(); }
void TMenusEnsembleGrille::PermuterDeuxCoursClick() { FEnsemble.PermuterDeuxCoursClick(); }
void TMenusEnsembleGrille::PermuterDeuxSeancesClick() { FEnsemble.PermuterDeuxSeancesClick(); }
bool TMenusEnsembleGrille::PlacerAmenageEnabled() { return FEnsemble.PlacerAmenageEnabled(); }
bool TMenusEnsembleGrille::CoursEnSelectionPartiel() { return FEnsemble.CoursEnSelectionPartiel(); }
bool TMenusEnsembleGrille::PermuterDeuxSeancesEnabled() { return FEnsemble.PermuterDeuxSeancesEnabled(); }
bool TMenusEnsembleGrille::SelectionnerLesCoursDeLaPremiereGrilleEnabled()
{
    return FEnsemble.SelectionnerLesCoursDeLaPremiereGrilleEnabled();
}

} // namespace orv
