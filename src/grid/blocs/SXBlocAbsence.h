#pragma once
// TSXBlocAbsence: the block of the absence course grid: the covered cells, a green check at the
// top right when the call of the course was made in the block's first week (on grids that show
// absences), and the subject the block's resource follows the course with.

#include "grid/blocs/SXBlocAbsenceStd.h"

#include <QString>

namespace orv {

class TSXBlocAbsence : public TSXBlocAbsenceStd
{
public:
    using TSXBlocAbsenceStd::TSXBlocAbsenceStd;

    // Whether the check shows: absences shown and the call made.
    bool AvecCocheAppel() const;
    QString Libelle() const;

protected:
    void PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) override;
};

} // namespace orv
