/*
 * Replaces the base view's empty hint with the one TSXGrilleCoursImplementOZM works out for this
 * view and cell.
 */
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMRessource.h"

#include "screens/planning/emploidutemps/SXGrilleCoursOZM.h"

namespace orv {

QString TSXGrilleCoursIndispoOZMRessource::ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const
{
    return TSXGrilleCoursImplementOZM::ProposerHint(*this, AShift, ACellule);
}

} // namespace orv
