/*
 * Merges new numbers into a sorted table without repeats; std::unique only drops equal neighbours,
 * so the sort must come first: 4, 12 with 12, 7 gives 4, 7, 12.
 */
#include "mail/publipostage/ContextePublipostage.h"

#include <algorithm>

namespace orv {

void TContextePublipostageAbsence::AddAbsences(const std::vector<uint32_t>& ATableAbsences)
{
    FTableAbsences.insert(FTableAbsences.end(), ATableAbsences.begin(), ATableAbsences.end());
    std::sort(FTableAbsences.begin(), FTableAbsences.end());
    FTableAbsences.erase(std::unique(FTableAbsences.begin(), FTableAbsences.end()), FTableAbsences.end());
}

} // namespace orv
