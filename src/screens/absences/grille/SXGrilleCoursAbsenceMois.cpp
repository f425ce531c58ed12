#include "screens/absences/grille/SXGrilleCoursAbsenceMois.h"

#include "grid/blocs/SXBlocAbsence.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

std::unique_ptr<TSXBloc> TSXGrilleCoursAbsenceMois::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return std::make_unique<TSXBlocAbsence>(this, AInfoBloc, AGroupe);
}

void TSXGrilleCoursAbsenceMois::GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const
{
    CouleursCodeAbsence(ACodeIndispo, CouleursAbsences, GetSXSkinData(), ACouleurs);
}

} // namespace orv
