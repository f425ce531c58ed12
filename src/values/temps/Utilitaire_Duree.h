#pragma once
// Splitting a written clock time into hours and minutes.

#include <QString>

#include <cstdint>

namespace orv {

// "8h30" gives 8 and 30, "8" gives 8 and 0, "xh5" gives 0 and 5: the part before the hour sign
// is the hours, the part after it the minutes; a part that is not an integer counts as 0.
void DecomposerHeureMinutes(const QString& AChaine, int32_t& AHeures, int32_t& AMinutes);

} // namespace orv
