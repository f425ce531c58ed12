#pragma once
// TRangeurBlocsOccup: the block layout of occupation grids: every block stands alone and takes the
// whole width of its cell; none are put side by side or in tabs.

#include "controls/grillemodele/RangeurBlocs.h"

namespace orv {

class TRangeurBlocsOccup : public TRangeurBlocs
{
public:
    void Ranger(const TInfoGrille& AInfoGrille) override;
};

} // namespace orv
