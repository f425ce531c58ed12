#pragma once
// TSXBlocIndispo: the block of an unavailability grid. Each hour of the block is filled with the
// flat colours the grid gives the code of the cell it covers (the block's slice and day, its
// first lane, that hour), so that a course never hides the unavailabilities under it; a thin
// frame in the block's colour keeps the course's outline readable.

#include "grid/blocs/SXBlocIndispoStd.h"

namespace orv {

class TSXBlocIndispo : public TSXBlocIndispoStd
{
public:
    using TSXBlocIndispoStd::TSXBlocIndispoStd;

protected:
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) override;
    void PeindreCelluleIndispo(QPainter& APainter, const QRect& ARect, TypeHoraire AHoraire) override;
};

} // namespace orv
