#pragma once
// TSXGrilleCoursImplementHebdo: what the weekly views share (the weekly planning's and the weekly
// unavailability grid's): the hint of a cell, the date of its day in its week, with "(férié)"
// when that day is a public holiday.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/ActionneurGrille.h"
#include "controls/grillemodele/CelluleGrille.h"

#include <QString>

namespace orv {

class TSXGrilleCours;

class TSXGrilleCoursImplementHebdo
{
public:
    TSXGrilleCoursImplementHebdo() = delete;

    // Empty for a grid without week context or a cell outside the school year.
    static QString ProposerHint(const TSXGrilleCours& AGrille, TypeEtatShift AShift, const TypeCelluleMaster& ACellule);
};

} // namespace orv
