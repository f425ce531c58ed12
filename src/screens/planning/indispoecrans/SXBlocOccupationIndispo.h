#pragma once
// TSXBlocOccupationIndispo: an occupation block of the unavailability grids. It keeps the
// unavailability colours of the cells it covers (TSXBlocIndispo) and shows how many courses take
// its places: the number itself, or the course-sheet picture (the small one when the block is
// narrower than the large one), as its view asks. A block numbered 0 shows nothing. The number is
// the low 16 bits of the block's reference number.

#include "grid/blocs/SXBlocIndispo.h"

#include <cstdint>

class QImage;
class QSize;
class QString;

namespace orv {

class TSXBlocOccupationIndispo : public TSXBlocIndispo
{
public:
    using TSXBlocIndispo::TSXBlocIndispo;

    // The count the block shows.
    uint16_t NombreCours() const;

protected:
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) override;
};

class TSXGrilleCoursIndispo;

// The course-sheet picture a block of that width shows: the small one when the large one is wider.
const QImage& ImageOccupationIndispo(const TSXGrilleCoursIndispo& AVue, int32_t ALargeur);
// The largest point size, at most 11, at which the text fits the rectangle; at least 1.
int32_t TaillePoliceNombreOccupation(const QString& ATexte, const QSize& ATaille);

} // namespace orv
