#pragma once
// TSXGrilleCoursAbsenceMois: the course grid of a month tab of the absence entry: a course grid
// of the timetable screens whose blocks keep the colours of the cells they cover and whose cells
// take the absence codes' colours (not settled, settled, students that differ).
//
// Threads: the user-interface thread only.

#include "grid/blocs/SXGrilleCoursAbsence.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/grille/SXGrilleCours.h"

namespace orv {

class TSXGrilleCoursAbsenceMois : public TSXGrilleCours
{
public:
    using TSXGrilleCours::TSXGrilleCours;

    Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe) override;
    void GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const override;

    TypeCouleursAbsences CouleursAbsences;
};

} // namespace orv
