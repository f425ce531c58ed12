/*
 * Draws a grid of days by places and lets the mouse switch rectangles of cells between free and
 * excluded. A press goes through CelluleAuPoint to Appuyer, which fixes the operation for the
 * whole drag; moves go through Deplacer to Appliquer, and a release ends the drag. Marks live in
 * FPlaces, a bit set indexed by place number, which painting reads back through EstExclue.
 * Painting and hit testing share RectangleCellule, so what is drawn and what is clicked stay
 * aligned.
 */
#include "screens/occupation/ecran/GrillePlacesExclues.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

// The grey of an excluded place, and the cells' own colour.
const QColor CouleurExclue(0x73, 0x73, 0x73);
const QColor CouleurLibre(0xF0, 0xF0, 0xF0);

} // namespace

TGrillePlacesExclues::TGrillePlacesExclues(const TDispositionGrillePlacesExclues& ADisposition,
                                           const TypeOccupation& APlaces, QWidget* AParent)
    : QWidget(AParent), FDisposition(ADisposition), FPlaces(APlaces)
{
    setObjectName(QStringLiteral("GrilleOzMTauxOccupation"));
    // Rounds the number of places up to 32-bit words and adds one spare: 5 days of 20 places give
    // (100 + 31) / 32 + 1 = 5. A longer set is kept as it came, a shorter one is padded with empty
    // words.
    const size_t mots = (size_t(FDisposition.NombreJours) * FDisposition.PlacesParJour + 31) / 32 + 1;
    if (FPlaces.size() < mots)
        FPlaces.resize(mots, BitSet{});
    setMouseTracking(false);
}

uint32_t TGrillePlacesExclues::Place(int32_t AColonne, int32_t ALigne) const
{
    // With 20 places per day, column 2 and row 3 give place 43.
    return uint32_t(AColonne) * FDisposition.PlacesParJour + uint32_t(ALigne);
}

bool TGrillePlacesExclues::EstExclue(uint32_t APlace) const
{
    // The range test comes first because the cast would wrap: place 65536 would otherwise be read
    // as place 0.
    return APlace <= UINT16_MAX && TMethodesBitSet::BitIsIncluded(FPlaces, uint16_t(APlace));
}

bool TGrillePlacesExclues::AuMoinsUneExclue() const
{
    // Stops at the last place of the grid, so bits set beyond it in the received set do not count.
    for (uint32_t p = 0; p < FDisposition.NombreJours * FDisposition.PlacesParJour; ++p)
        if (EstExclue(p))
            return true;
    return false;
}

void TGrillePlacesExclues::Marquer(uint32_t APlace, bool AExclue)
{
    if (APlace > UINT16_MAX)
        return;
    if (AExclue)
        TMethodesBitSet::IncludeBit(FPlaces, uint16_t(APlace));
    else
        TMethodesBitSet::ExcludeBit(FPlaces, uint16_t(APlace));
}

QRect TGrillePlacesExclues::RectangleCellule(int32_t AColonne, int32_t ALigne) const
{
    const int32_t jours = std::max<int32_t>(int32_t(FDisposition.NombreJours), 1);
    const int32_t places = std::max<int32_t>(int32_t(FDisposition.PlacesParJour), 1);
    // The division drops the remainder: 303 pixels wide with a 40 pixel title and 5 days gives
    // columns of 52 and 3 unused pixels at the right. The minimum of 1 also keeps CelluleAuPoint
    // from dividing by zero.
    const int32_t largeur = std::max(1, (width() - FDisposition.LargeurTitreLignes) / jours);
    const int32_t hauteur = std::max(1, (height() - FDisposition.HauteurTitreColonnes) / places);
    return QRect(FDisposition.LargeurTitreLignes + AColonne * largeur, FDisposition.HauteurTitreColonnes + ALigne * hauteur,
                 largeur, hauteur);
}

bool TGrillePlacesExclues::CelluleAuPoint(const QPoint& APoint, int32_t& AColonne, int32_t& ALigne) const
{
    const QRect premiere = RectangleCellule(0, 0);
    // Tested before dividing, because integer division rounds towards zero and a point one pixel
    // left of the grid would land in column 0.
    if (APoint.x() < premiere.left() || APoint.y() < premiere.top())
        return false;
    AColonne = (APoint.x() - premiere.left()) / premiere.width();
    ALigne = (APoint.y() - premiere.top()) / premiere.height();
    // The outputs are already written here even when the result is false, so callers must not use
    // them without testing it.
    return AColonne < int32_t(FDisposition.NombreJours) && ALigne < int32_t(FDisposition.PlacesParJour);
}

void TGrillePlacesExclues::Appuyer(int32_t AColonne, int32_t ALigne)
{
    FColonneInitiale = AColonne;
    FLigneInitiale = ALigne;
    // Read before anything is marked: the pressed cell's old state decides what the whole drag
    // does, whatever the other cells hold.
    FExclure = !EstExclue(Place(AColonne, ALigne));
    FGlissement = true;
    // No cell has column -1, so the call to Deplacer below is not taken for a repeat and the
    // pressed cell is marked even without a move.
    FColonneCourante = -1;
    FLigneCourante = -1;
    Deplacer(AColonne, ALigne);
}

void TGrillePlacesExclues::Deplacer(int32_t AColonne, int32_t ALigne)
{
    if (!FGlissement || (AColonne == FColonneCourante && ALigne == FLigneCourante))
        return;
    FColonneCourante = AColonne;
    FLigneCourante = ALigne;
    Appliquer(AColonne, ALigne);
    update();
}

void TGrillePlacesExclues::Appliquer(int32_t AColonne, int32_t ALigne)
{
    // Sorting the corners lets the drag go in any direction: pressed at (3, 5) with the mouse at
    // (1, 7), it marks columns 1 to 3 and rows 5 to 7. Cells marked by an earlier, larger
    // rectangle keep their mark.
    const int32_t c1 = std::min(FColonneInitiale, AColonne), c2 = std::max(FColonneInitiale, AColonne);
    const int32_t l1 = std::min(FLigneInitiale, ALigne), l2 = std::max(FLigneInitiale, ALigne);
    for (int32_t c = c1; c <= c2; ++c)
        for (int32_t l = l1; l <= l2; ++l)
            Marquer(Place(c, l), FExclure);
}

void TGrillePlacesExclues::Relacher()
{
    FGlissement = false;
    update();
}

void TGrillePlacesExclues::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int32_t jours = int32_t(FDisposition.NombreJours);
    const int32_t places = int32_t(FDisposition.PlacesParJour);
    const bool demiPension = FDisposition.PremierePlaceDemiPension >= 0 && FDisposition.DernierePlaceDemiPension >= 0;
    for (int32_t c = 0; c < jours; ++c)
        for (int32_t l = 0; l < places; ++l) {
            const QRect r = RectangleCellule(c, l);
            // The pixel left out at the right and bottom shows the background, which forms the
            // grid lines.
            p.fillRect(r.adjusted(0, 0, -1, -1), EstExclue(Place(c, l)) ? CouleurExclue : CouleurLibre);
            if (l == 0)
                continue;
            if (demiPension) {
                p.setPen(QPen(QColor(0x00, 0xFF, 0x00), 2));
                if (l == FDisposition.PremierePlaceDemiPension)
                    p.drawLine(r.topLeft(), r.topRight());
                if (l == FDisposition.DernierePlaceDemiPension)
                    p.drawLine(r.bottomLeft(), r.bottomRight());
            } else if (l == FDisposition.PlaceDemiJournee) {
                p.setPen(QPen(Qt::magenta, 4));
                p.drawLine(r.topLeft(), r.topRight());
            }
        }
    // The days over their columns; the hour label of each row at the line where it starts.
    p.setPen(palette().color(QPalette::WindowText));
    for (int32_t c = 0; c < jours && c < FDisposition.TitresJours.size(); ++c) {
        const QRect r = RectangleCellule(c, 0);
        p.drawText(QRect(r.left(), 0, r.width(), FDisposition.HauteurTitreColonnes), Qt::AlignCenter,
                   FDisposition.TitresJours.at(c));
    }
    const int32_t hauteurTexte = fontMetrics().height();
    for (int32_t l = 0; l <= places && l < FDisposition.TitresHeures.size(); ++l) {
        if (FDisposition.TitresHeures.at(l).isEmpty())
            continue;
        // The label after the last row has no cell of its own, so it takes that row's lower edge;
        // QRect::bottom() is the last pixel inside, hence the + 1.
        const int32_t y = l < places ? RectangleCellule(0, l).top() : RectangleCellule(0, places - 1).bottom() + 1;
        p.drawText(QRect(0, y - hauteurTexte / 2, FDisposition.LargeurTitreLignes - 3, hauteurTexte),
                   Qt::AlignRight | Qt::AlignVCenter, FDisposition.TitresHeures.at(l));
    }
}

void TGrillePlacesExclues::mousePressEvent(QMouseEvent* AEvent)
{
    int32_t c = 0, l = 0;
    if (AEvent->button() == Qt::LeftButton && CelluleAuPoint(AEvent->position().toPoint(), c, l))
        Appuyer(c, l);
}

void TGrillePlacesExclues::mouseMoveEvent(QMouseEvent* AEvent)
{
    int32_t c = 0, l = 0;
    // A move outside the cells is ignored, so the drag keeps its last rectangle until the mouse
    // comes back or the button is released.
    if (FGlissement && CelluleAuPoint(AEvent->position().toPoint(), c, l))
        Deplacer(c, l);
}

void TGrillePlacesExclues::mouseReleaseEvent(QMouseEvent*)
{
    Relacher();
}

} // namespace orv
