#pragma once
// TRangeurBlocsParCliques: the standard layout. Per slice, blocks that can be drawn side by side
// (another day, rows apart, or no common lane) are related; the components of the complement
// (chains of overlaps) become tab groups, each dealt into greedy cliques of mutually compatible
// blocks, the first tab built from the first block of the group. The relation is kept as the
// pairs that overlap (TGrapheComplementaire), found by a sweep of each day: a rebuild costs the
// blocks and their overlaps, not the square of a slice's blocks.

#include "controls/grillemodele/RangeurBlocs.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoGrille;

class TRangeurBlocsParCliques : public TRangeurBlocs
{
public:
    void Ranger(const TInfoGrille& AInfoGrille) override;

private:
    bool AjouterOnglet(const std::vector<int32_t>& AClique);

    // Node of the slice's graph -> block rank.
    std::vector<int32_t> _FIndicesGraphe;
};

} // namespace orv
