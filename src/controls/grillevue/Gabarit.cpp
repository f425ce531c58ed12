/*
 * Compares a template's slice with the slices selected in its marker; without a marker, both
 * answers are false.
 */
#include "controls/grillevue/Gabarit.h"

#include "controls/grillemodele/Marqueur.h"

namespace orv {

bool TSXGabarit::EstSelectionne() const
{
    const TMarqueur* m = GetMarqueur();
    return m && m->TranchesSelectionnees.Contient(Tranche());
}

bool TSXGabarit::EstSelectionMonotranche() const
{
    const TMarqueur* m = GetMarqueur();
    // The count is tested before the first slice is read, so an empty selection gives false.
    return m && m->MonoTranche != -1 && m->TranchesSelectionnees.Count() == 1 && m->TranchesSelectionnees[0] == Tranche();
}

} // namespace orv
