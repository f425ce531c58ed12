/*
 * Copies the grid's blocks and gives each one its own index, from 0 up, as an isolated block.
 */
#include "grid/cours/RangeurBlocsOccup.h"

#include "controls/grillemodele/InfoGrille.h"

#include <numeric>

namespace orv {

void TRangeurBlocsOccup::Ranger(const TInfoGrille& AInfoGrille)
{
    Vider();
    FBlocs = AInfoGrille.Blocs();
    FIndicesBlocsIsoles.resize(FBlocs.size());
    std::iota(FIndicesBlocsIsoles.begin(), FIndicesBlocsIsoles.end(), 0);
}

} // namespace orv
