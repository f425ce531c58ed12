#pragma once
// TSXBlocAbsenceStd: a block of absence grids: inside the block the grid's own cell colours are
// painted again, hour by hour and lane by lane (only the lanes of the course), then its content.

#include "grid/vuestd/SXBlocStd.h"

namespace orv {

class TSXBlocAbsenceStd : public TSXBlocStd
{
public:
    using TSXBlocStd::TSXBlocStd;

protected:
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) override;
    void PeindreCellulesCouvertes(QPainter& APainter, const TypeRectPixels& AoRect);
};

} // namespace orv
