#pragma once
// TSXGrilleCoursOZM: the course grid view of the timetable displays; a cell's hint says that its
// day is a public holiday when it is one in every week the cell's day shows
// (TSXGrilleCoursImplementOZM, shared with the grids that show the same hint).
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/SXGrilleCours.h"

namespace orv {

class TSXGrilleCoursOZM : public TSXGrilleCours
{
public:
    using TSXGrilleCours::TSXGrilleCours;

    QString ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const override;
};

class TSXGrilleCoursImplementOZM
{
public:
    // "SupGrilleFerie" when the weeks of the cell's slice are not empty and the cell's day is a
    // public holiday in each of them; empty otherwise (some weeks only, no week, no day).
    static QString ProposerHint(const TSXGrille& AGrille, TypeEtatShift AShift, const TypeCelluleMaster& ACellule);
};

} // namespace orv
