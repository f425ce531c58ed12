#pragma once
// The rules on a course's splitting (Fractionnement) and mobility over an open base: whether the
// course is splittable, its mobility, which mobilities it may be changed to and whether a given
// change of splitting and mobility is allowed. The course service asks them before it changes
// those properties (through its placement-property rules), the course operations before they
// offer the change.
//
//   if (ChangementFractionnementMobilitePossible(base, cours, true, TypeMobiliteCours::Mobile)) ...
//   const TypeSetMobiliteCours possibles = MobilitesPossiblesCours(base, cours);
//
// A course that does not exist is neither splittable nor changeable: false, Determine, no
// mobility. The rules read the course and the list of its children; no cursor moves.
// Threads: the user-interface thread only.

#include "business/services/MobiliteCours.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Fractionnement is not NonFractionnable.
bool CoursEstFractionnable(TBaseXiOV& ABase, uint32_t ACours);
// Already not splittable, or a simple course whose potential weeks are at least its number of
// weeks.
bool CoursPeutEtreNonFractionnable(TBaseXiOV& ABase, uint32_t ACours);
// Determine for a fixed course that is not superposable, Mobile for a mobile or a superposable
// one, Cumulable for a mobile superposable one.
TypeMobiliteCours DonnerMobiliteCours(TBaseXiOV& ABase, uint32_t ACours);
// The course may be set to splittable = AFractionnable with mobility AMobilite (false when that
// is what it already is).
bool ChangementFractionnementMobilitePossible(TBaseXiOV& ABase, uint32_t ACours, bool AFractionnable,
                                              TypeMobiliteCours AMobilite);
// The mobilities other than its own the course may be changed to.
TypeSetMobiliteCours MobilitesPossiblesCours(TBaseXiOV& ABase, uint32_t ACours);

} // namespace orv
