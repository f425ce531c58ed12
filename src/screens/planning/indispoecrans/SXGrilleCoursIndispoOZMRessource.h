#pragma once
// TSXGrilleCoursIndispoOZMRessource: the view of a resource's unavailability grid by day; its
// cells give the timetable grid's hint (a day that is a public holiday in every week shown).
//
// Threads: the user-interface thread only.

#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

namespace orv {

class TSXGrilleCoursIndispoOZMRessource : public TSXGrilleCoursIndispo
{
public:
    using TSXGrilleCoursIndispo::TSXGrilleCoursIndispo;

    QString ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const override;
};

} // namespace orv
