#pragma once
// TGrillePlacesExclues: the day-by-time grid of the occupancy settings on which the user paints
// the places of the week left out of the occupancy figures: one column per working day, one row
// per place of the day, place number = column × places per day + row. A press on a cell starts a
// drag that excludes the rectangle spanned with the pressed cell when that cell was free, and
// includes it back when it was excluded; each move applies that to the rectangle between the
// pressed cell and the cell under the mouse. The grid edits a working copy: the caller reads Places() when the user validates.
//
// Threads: the user-interface thread only.

#include "values/numerique/BitSet.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace orv {

// The sizes of the grid, its titles and the places its lines mark.
struct TDispositionGrillePlacesExclues
{
    uint32_t NombreJours = 5;
    uint32_t PlacesParJour = 20;
    // A fuchsia line over the row of this place of the day (the half-day); -1: none. Drawn only
    // without a lunch window.
    int32_t PlaceDemiJournee = -1;
    // The lunch window that concerns the list (its first and last places of the day): a lime
    // line over its first row and under its last; -1: none.
    int32_t PremierePlaceDemiPension = -1;
    int32_t DernierePlaceDemiPension = -1;
    // One title per day (over its column) and one per place boundary (the hour label of the
    // start of each row, empty when not shown); fewer titles leave the rest blank.
    QStringList TitresJours;
    QStringList TitresHeures;
    int32_t LargeurTitreLignes = 40;
    int32_t HauteurTitreColonnes = 18;
};

class TGrillePlacesExclues : public QWidget
{
public:
    TGrillePlacesExclues(const TDispositionGrillePlacesExclues& ADisposition, const TypeOccupation& APlaces,
                         QWidget* AParent = nullptr);

    const TypeOccupation& Places() const { return FPlaces; }
    bool EstExclue(uint32_t APlace) const;
    // Whether some place of a working day is excluded.
    bool AuMoinsUneExclue() const;

    // The cell (column, row) under a point of the widget; false outside the cells.
    bool CelluleAuPoint(const QPoint& APoint, int32_t& AColonne, int32_t& ALigne) const;
    QRect RectangleCellule(int32_t AColonne, int32_t ALigne) const;

    // The drag, as the mouse drives it (public so that tests and keyboard-free callers reach it).
    void Appuyer(int32_t AColonne, int32_t ALigne);
    void Deplacer(int32_t AColonne, int32_t ALigne);
    void Relacher();
    bool EnGlissement() const { return FGlissement; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    uint32_t Place(int32_t AColonne, int32_t ALigne) const;
    void Marquer(uint32_t APlace, bool AExclue);
    // Applies the operation to the rectangle between the pressed cell and that cell.
    void Appliquer(int32_t AColonne, int32_t ALigne);

    TDispositionGrillePlacesExclues FDisposition;
    TypeOccupation FPlaces;
    int32_t FColonneInitiale = 0, FLigneInitiale = 0;
    int32_t FColonneCourante = -1, FLigneCourante = -1;
    bool FExclure = false;
    bool FGlissement = false;
};

} // namespace orv
