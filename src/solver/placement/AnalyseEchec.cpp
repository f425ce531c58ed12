#include "solver/placement/AnalyseEchec.h"

namespace orv {

bool AnalyserEchecCours(uint32_t)
{
    return false;
}

bool MatieresLiees(uint32_t, uint32_t)
{
    return false;
}

} // namespace orv
