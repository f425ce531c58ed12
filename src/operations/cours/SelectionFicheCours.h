#pragma once
// The course lists of the menus and the course sheet kept in step with the lists: which courses
// an operation concerns (the extracted courses, the rows of the course list), the children of the
// parents of a selection, the loading of courses into the sheet with the course list's
// selection, and the refresh once an operation changed courses.
//
// The sheet's own lists (its courses without redundant children, parents as their children)
// are those of operations/fiche (ListesCoursFiche.h).
//
//   SelectionnerCoursDansFicheCours(ctx, {12, 14}, true, true);   // the sheet shows 12 and 14
//
// Courses that no longer exist are dropped silently. The course cursor is put back.
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <cstdint>
#include <set>

namespace orv {

class TBaseXiOV;

// Extracted, visible and in the period, ascending; a child stays only when its parent is not
// among them.
TListeCours ListerCoursExtraits(TBaseXiOV& ABase);
// In the period, visible and extracted as asked, in the list's order; a child only when its
// parent exists with the same flags; the non-child courses first.
TListeCours ListerCoursPourListeCours(TBaseXiOV& ABase, bool AEstExtrait);
// The courses of the course list's selection that exist and are not parents.
int32_t CompterCoursNonPeresSelectionnes(const TContexteOperationsCours& AContexte);
// Keeps the existing courses and adds the children of the parents; true when the size changed.
bool AjouterFilsDesCoursPeres(TBaseXiOV& ABase, std::set<uint32_t>& ACours);

void SelectionnerCoursDansFicheCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, bool ACharger,
                                     bool ASelectionnerDansListe);
void SelectionnerEnsembleCoursDansFicheCours(TContexteOperationsCours& AContexte, const std::set<uint32_t>& ACours,
                                             bool ACharger, bool ASelectionnerDansListe);
// After an operation that changed courses.
void ActualiserApresOperationCours(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                                   bool AActualiserListe);

} // namespace orv
