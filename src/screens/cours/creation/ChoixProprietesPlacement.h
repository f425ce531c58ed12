#pragma once
// The dialog of a course's placement properties, opened from the course list: a fixed or a
// variable place (fractioning) and the mobility of its lessons.
//
//   bool fractionnable = false;
//   TypeMobiliteCours mobilite = TypeMobiliteCours::Mobile;
//   if (ChoisirProprietesPlacement(false, {}, fractionnable, mobilite)) ...   // chosen
//
// Threads: the user-interface thread only.

#include "business/services/MobiliteCours.h"

namespace orv {

// AModificationFractionnement: the fixed/variable choice may be changed. The mobilities that
// may be chosen are the current one and AAutresMobilites. True when validated, and then the
// two variables hold the choice; false leaves them as they were.
bool ChoisirProprietesPlacement(bool AModificationFractionnement, const TypeSetMobiliteCours& AAutresMobilites,
                                bool& AFractionnable, TypeMobiliteCours& AMobilite);

} // namespace orv
