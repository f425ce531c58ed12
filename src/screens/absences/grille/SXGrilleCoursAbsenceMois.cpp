/*
 * Specialises the course grid at two points: its blocks are made as absence blocks, and a code's
 * colours come from CouleursAbsences and the skin data.
 */
#include "screens/absences/grille/SXGrilleCoursAbsenceMois.h"

#include "grid/blocs/SXBlocAbsence.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

Possede<TSXBloc> TSXGrilleCoursAbsenceMois::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return FairePossede<TSXBlocAbsence>(this, AInfoBloc, AGroupe);
}

void TSXGrilleCoursAbsenceMois::GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const
{
    CouleursCodeAbsence(ACodeIndispo, CouleursAbsences, GetSXSkinData(), ACouleurs);
}

} // namespace orv
