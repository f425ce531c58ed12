/*
 * Keeps the column widths and row heights in two vectors whose sizes are the grid's dimensions.
 * Cell rectangles are worked out from them on demand, as the sum of the sizes before the cell, and
 * the setters ask for a repaint. A paint wraps the widget's painter in a canvas and hands the
 * cells, row by row, to the drawing function the list was given.
 */
#include "controls/socle/ListeGrille.h"

#include "controls/socle/Canevas.h"

#include <QPainter>

#include <algorithm>

namespace orv {

namespace {
constexpr int LargeurColonneParDefaut = 64;
constexpr int HauteurLigneParDefaut = 24;
} // namespace

TListeGrille::TListeGrille(QWidget* AParent) : QWidget(AParent) {}

TListeGrille::~TListeGrille() = default;

void TListeGrille::SetNombreColonnes(int ANombre)
{
    // Existing widths are kept: going from 3 to 5 columns adds two of 64, and a negative count
    // empties the grid.
    FLargeurs.resize(size_t(std::max(0, ANombre)), LargeurColonneParDefaut);
    update();
}

void TListeGrille::SetNombreLignes(int ANombre)
{
    FHauteurs.resize(size_t(std::max(0, ANombre)), HauteurLigneParDefaut);
    update();
}

void TListeGrille::SetLargeurColonne(int ACol, int ALargeur)
{
    if (ACol >= 0 && ACol < NombreColonnes())
        FLargeurs[size_t(ACol)] = std::max(0, ALargeur);
    update();
}

void TListeGrille::SetHauteurLigne(int ARow, int AHauteur)
{
    if (ARow >= 0 && ARow < NombreLignes())
        FHauteurs[size_t(ARow)] = std::max(0, AHauteur);
    update();
}

int TListeGrille::LargeurColonne(int ACol) const
{
    return ACol >= 0 && ACol < NombreColonnes() ? FLargeurs[size_t(ACol)] : 0;
}

int TListeGrille::HauteurLigne(int ARow) const
{
    return ARow >= 0 && ARow < NombreLignes() ? FHauteurs[size_t(ARow)] : 0;
}

QRect TListeGrille::CellRect(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= NombreColonnes() || ARow < 0 || ARow >= NombreLignes())
        return QRect();
    // With widths 64, 100 and 64, column 2 starts at x = 164.
    int x = 0;
    for (int c = 0; c < ACol; ++c)
        x += FLargeurs[size_t(c)];
    int y = 0;
    for (int r = 0; r < ARow; ++r)
        y += FHauteurs[size_t(r)];
    return QRect(x, y, FLargeurs[size_t(ACol)], FHauteurs[size_t(ARow)]);
}

QRect TListeGrille::BoxRect(int ACol1, int ARow1, int ACol2, int ARow2) const
{
    const QRect a = CellRect(std::min(ACol1, ACol2), std::min(ARow1, ARow2));
    const QRect b = CellRect(std::max(ACol1, ACol2), std::max(ARow1, ARow2));
    // A corner outside the grid, or of zero width or height, is empty, and the other corner's cell
    // is returned alone.
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a.united(b);
}

void TListeGrille::DessinerCellules(TCanevas& ACanevas)
{
    // Calling an empty std::function would throw.
    if (!FPeintre)
        return;
    for (int r = 0; r < NombreLignes(); ++r) {
        for (int c = 0; c < NombreColonnes(); ++c) {
            TypeInfosCellule cellule;
            cellule.Col = c;
            cellule.Row = r;
            cellule.Rect = CellRect(c, r);
            // Fixed is tested first, so a current row among the fixed ones gets gdFixed without
            // gdSelected.
            if (r < FixedRows)
                cellule.State |= gdFixed;
            else if (r == RangLigneCourante)
                cellule.State |= gdSelected;
            FPeintre(ACanevas, cellule);
        }
    }
}

void TListeGrille::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    TCanevas canevas(p);
    DessinerCellules(canevas);
}

} // namespace orv
