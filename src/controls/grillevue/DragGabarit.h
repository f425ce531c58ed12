#pragma once
// TDragGabarit: the drag of a move template. It stays inside the program: the grid keeps the
// pointer while the button is held (no system drag and drop), and every pointer move during the
// drag is handed straight to the template's own grid, even over the template itself, so that the
// template follows the pointer step by step. The template is named by its serial number: when it
// was freed under the drag, the drag ends as cancelled.

#include "controls/grillemodele/CurseursApplication.h"

#include <QPoint>

#include <cstdint>

namespace orv {

class TSXGabaritDeplacement;
class TSXGrille;

class TDragGabarit
{
public:
    TDragGabarit(TSXGrille* AGrille, uint64_t ANumeroGabarit) : FGrille(AGrille), FNumeroGabarit(ANumeroGabarit) {}

    // The template dragged, none once it left its grid.
    TSXGabaritDeplacement* Gabarit() const;
    // The cursor of an accepted drop whatever the target says: the template's own.
    TypeCurseur GetDragCursor(bool AAccepte, QPoint APoint) const;
    // A pointer move at a client point of the grid: the drag step runs and every grid of the
    // multi-grid is refreshed; false when the template is gone and the drag must end.
    bool Deplacer(QPoint APoint);
    int32_t NbPas() const { return FNbPas; }

private:
    TSXGrille* FGrille;
    uint64_t FNumeroGabarit;
    int32_t FNbPas = 0;
};

} // namespace orv
