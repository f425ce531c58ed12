/*
 * Replaces the base view's empty hint with the one TSXGrilleCoursImplementHebdo works out for this
 * view and cell.
 */
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoHebdo.h"

#include "screens/planning/hebdo/SXGrilleCoursImplementHebdo.h"

namespace orv {

QString TSXGrilleCoursIndispoHebdo::ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const
{
    return TSXGrilleCoursImplementHebdo::ProposerHint(*this, AShift, ACellule);
}

} // namespace orv
