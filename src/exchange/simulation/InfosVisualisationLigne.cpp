/*
 * Builds one preview line's cells, cell 0 included even when the count is negative.
 */
#include "exchange/simulation/InfosVisualisationLigne.h"

#include <algorithm>

namespace orv {

TInfosVisualisationLigne::TInfosVisualisationLigne(int32_t ANbColonnes)
    : FTableau(static_cast<size_t>(std::max(ANbColonnes, 0)) + 1)
{
}

} // namespace orv
