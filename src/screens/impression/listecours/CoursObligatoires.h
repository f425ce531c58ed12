#pragma once
// The list of courses with a compulsory call printed from the call management: every course
// given, a child's parent gathered before it; the columns it offers (duration, periods, day
// and hour, state, type, family, subject, teachers, classes, creator, call, cursus), those it
// cannot go without, the columns kept on a page too narrow for all, and the cell each column
// writes for a course (a parent without day and hour nor state, a child without duration), and
// where a child's compactability band ends.
//
//   auto cours = RassemblerCoursObligatoires(selection, pere);
//   auto largeurs = LargeursColonnesQuiTiennent({300, 500, 400}, 1000);   // {300, 500, 200}
//
// Threads: any.

#include "screens/impression/listecours/CellulesColonnesCours.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// The courses in their order, each child's parent (APere, 0 for none) brought in before it
// when not gathered yet; every state is kept.
std::vector<uint32_t> RassemblerCoursObligatoires(const std::vector<uint32_t>& ACours,
                                                  const std::function<uint32_t(uint32_t)>& APere);
bool ColonneAutoriseeCoursObligatoire(TypeColonneCours AColonne);
bool ColonneObligatoireCoursObligatoire(TypeColonneCours AColonne);
// The widths of the columns that fit in AVisible: the first that reaches or passes the edge
// gets what is left, the following ones are left out.
std::vector<int32_t> LargeursColonnesQuiTiennent(const std::vector<int32_t>& ALargeurs, int32_t AVisible);
// The cell a column writes for a course line of the list, from the course's display row: the
// print's own cells, one line a course (not the course list's: a parent's line holds its whole
// duration, a line all its teachers); an offered column only.
TypeCelluleCours CelluleCoursObligatoire(const TypeImpressionCours& ALigne, TypeColonneCours AColonne,
                                         bool ANoirEtBlanc);
// The compactability band of the child on row ARang stops at the middle of the row when the
// next course row is no child (the family ends there with a course after it); it runs the whole
// row down to the next child, and at the end of the list.
bool BandeFilsSurMoitieHaute(const TTableImpressionCours& ATable, int32_t ARang);

} // namespace orv
