#pragma once
// TSXGrilleCoursIndispoHebdo: the view of the weekly unavailability grid; a cell's hint gives the
// date of its day in its week, as the weekly planning's does.
//
// Threads: the user-interface thread only.

#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

namespace orv {

class TSXGrilleCoursIndispoHebdo : public TSXGrilleCoursIndispo
{
public:
    using TSXGrilleCoursIndispo::TSXGrilleCoursIndispo;

    QString ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const override;
};

} // namespace orv
