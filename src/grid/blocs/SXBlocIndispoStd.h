#pragma once
// TSXBlocIndispoStd: a block of unavailability grids: no frame nor background, so that the cells
// it covers keep their colours; it hands each of its hours' rectangles to PeindreCelluleIndispo.

#include "grid/vuestd/SXBlocStd.h"

namespace orv {

class TSXBlocIndispoStd : public TSXBlocStd
{
public:
    using TSXBlocStd::TSXBlocStd;

protected:
    void PeindreCadre(QPainter&, TypeRectPixels&) override {}
    void PeindreFond(QPainter&, const TypeRectPixels&, TypeCouleurGrille) override {}
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) override;
    // One hour of the block: its rectangle on screen, relative to the block.
    virtual void PeindreCelluleIndispo(QPainter& APainter, const QRect& ARect, TypeHoraire AHoraire) = 0;
};

} // namespace orv
