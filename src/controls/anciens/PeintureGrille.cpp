// The painting of the cell grid's cell zone: the owner's walking events for every cell in
// painting order, the cells in the repainted area, the lines by style, the frame.

#include "controls/anciens/CustomGrille.h"

#include "controls/anciens/internal/Cadre3D.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace orv {

// The rectangle is in zone coordinates, with the painter already shifted by the scroll position.
// Note that the event takes the row before the rectangle, unlike this method. Without a handler
// the cell keeps the background.
void TCustomGrille::DrawCell(QPainter& APeintre, int AColonne, const QRect& ARect, int ALigne)
{
    if (OnDrawCell)
        OnDrawCell(*this, APeintre, AColonne, ALigne, ARect);
}

// This and the seven methods below forward the steps of the walk in PeindreCellules to the owner,
// and do nothing when the matching event is empty. What is saved here is given back by
// RestaurerPointeursLigne after the last cell.
void TCustomGrille::SauverPointeursLigne()
{
    if (SurSauverPointeursLigne)
        SurSauverPointeursLigne(*this);
}

void TCustomGrille::SauverPointeursColonne()
{
    if (SurSauverPointeursColonne)
        SurSauverPointeursColonne(*this);
}

// The cell received is the first one of the walk, and this step follows the saving of the row
// pointers.
void TCustomGrille::AccederAuPremierLigne(const TCoordonneeGrille& ACellule)
{
    if (SurAccederAuPremierLigne)
        SurAccederAuPremierLigne(*this, ACellule);
}

void TCustomGrille::AccederAuPremierColonne(const TCoordonneeGrille& ACellule)
{
    if (SurAccederAuPremierColonne)
        SurAccederAuPremierColonne(*this, ACellule);
}

// The cell received is the one being entered, not the one being left.
void TCustomGrille::AvancerLigne(const TCoordonneeGrille& ACellule)
{
    if (SurAvancerLigne)
        SurAvancerLigne(*this, ACellule);
}

void TCustomGrille::AvancerColonne(const TCoordonneeGrille& ACellule)
{
    if (SurAvancerColonne)
        SurAvancerColonne(*this, ACellule);
}

void TCustomGrille::RestaurerPointeursLigne()
{
    if (SurRestaurerPointeursLigne)
        SurRestaurerPointeursLigne(*this);
}

void TCustomGrille::RestaurerPointeursColonne()
{
    if (SurRestaurerPointeursColonne)
        SurRestaurerPointeursColonne(*this);
}

void TCustomGrille::paintEvent(QPaintEvent* AEvenement)
{
    QPainter p(viewport());
    // Done before the translation, because the event's rectangle is in viewport coordinates.
    p.fillRect(AEvenement->rect(), FGrilleColor);
    const QPoint decalage(horizontalScrollBar()->value(), verticalScrollBar()->value());
    p.translate(-decalage);
    // From here on everything is in zone coordinates. Scrolled by 40, the painter moves by -40 and
    // a repainted span of 0 to 99 becomes 40 to 139; both must change together or the wrong cells
    // would be skipped.
    const QRect repeinte = AEvenement->rect().translated(decalage);
    AvantPeinture();
    // The order shows, because cells overlap lines: with columns of 20, the first cell covers x =
    // 1 to 20 and the next line lies at 20. What is painted last wins there.
    if (FCellulesAvantLignes) {
        PeindreCellules(p, repeinte);
        PeindreLignes(p, true, repeinte);
        PeindreLignes(p, false, repeinte);
    } else {
        PeindreLignes(p, true, repeinte);
        PeindreLignes(p, false, repeinte);
        PeindreCellules(p, repeinte);
    }
    // The frame comes after both, so neither cells nor lines can cover it.
    PeindreCadre(p);
    ApresPeinture();
}

// Decides between the two paths of PeindreCellules. A new walking event has to be listed here as
// well, or setting it alone would leave the grid on the short path, where no walk takes place.
bool TCustomGrille::AvecParcoursCellules() const
{
    return SurSauverPointeursLigne || SurSauverPointeursColonne || SurAccederAuPremierLigne ||
           SurAccederAuPremierColonne || SurAvancerLigne || SurAvancerColonne || SurRestaurerPointeursLigne ||
           SurRestaurerPointeursColonne;
}

void TCustomGrille::PeindreCellules(QPainter& APeintre, const QRect& AZoneRepeinte)
{
    if (!AvecParcoursCellules()) {
        // Nobody follows the walk: only the cells of the repainted area.
        if (FColWidth <= 0 || FRowHeight <= 0)
            return;
        // Column c covers c * width + 1 to (c + 1) * width, hence the - 1: with a width of 20, x =
        // 20 gives column 0 and x = 21 gives column 1. The bounds keep the indexes inside the
        // grid, and an area beyond the last cell gives an empty loop. The test above also prevents
        // a division by zero.
        const int c0 = std::max(0, (AZoneRepeinte.left() - 1) / FColWidth);
        const int c1 = std::min(FColCount - 1, (AZoneRepeinte.right() - 1) / FColWidth);
        const int l0 = std::max(0, (AZoneRepeinte.top() - 1) / FRowHeight);
        const int l1 = std::min(FRowCount - 1, (AZoneRepeinte.bottom() - 1) / FRowHeight);
        const bool parLignes = PrioriteAffichage == TPrioriteAffichage::paLignes;
        // The outer loop follows the priority, so cells are drawn row by row or column by column,
        // as in the full walk.
        for (int e = parLignes ? l0 : c0; e <= (parLignes ? l1 : c1); ++e)
            for (int i = parLignes ? c0 : l0; i <= (parLignes ? c1 : l1); ++i) {
                const int colonne = parLignes ? i : e, ligne = parLignes ? e : i;
                const QRect r(colonne * FColWidth + 1, ligne * FRowHeight + 1, FColWidth, FRowHeight);
                if (r.intersects(AZoneRepeinte))
                    DrawCell(APeintre, colonne, r, ligne);
            }
        return;
    }
    // The walking events run for every cell, drawn or not, so that the owner's cursors follow
    // the cells; only DrawCell is limited to the repainted area.
    const bool parLignes = PrioriteAffichage == TPrioriteAffichage::paLignes;
    // The walk is written once for both priorities: outer means rows under paLignes and columns
    // otherwise, and sizes and limits swap in the same way.
    const int nExterieur = parLignes ? FRowCount : FColCount, nInterieur = parLignes ? FColCount : FRowCount;
    const int tailleExterieure = parLignes ? FRowHeight : FColWidth, tailleInterieure = parLignes ? FColWidth : FRowHeight;
    const int limiteExterieure = parLignes ? HauteurZone() : LargeurZone();
    const int limiteInterieure = parLignes ? LargeurZone() : HauteurZone();
    if (tailleExterieure <= 0 || tailleInterieure <= 0)
        return;
    // Both flags live outside the loops, so each direction is saved and given its first access
    // once per painting. By rows on a 2 by 2 grid, the column steps are first (0, 0), then advance
    // to (1, 0), (0, 1) and (1, 1): a new row does not return to the first column by a new first
    // access, it advances with the new cell's coordinates.
    bool exterieurAtteint = false, interieurAtteint = false;
    // Stops at the zone's edge even if more cells are counted: with a size of 20 and a limit of
    // 62, index 2 passes (42 < 62) and index 3 does not (62 < 62).
    for (int e = 0; e < nExterieur && e * tailleExterieure + 2 < limiteExterieure; ++e) {
        // Coordinates are column first, then row.
        const TCoordonneeGrille debut = parLignes ? TCoordonneeGrille{0, e} : TCoordonneeGrille{e, 0};
        if (!exterieurAtteint) {
            parLignes ? SauverPointeursLigne() : SauverPointeursColonne();
            parLignes ? AccederAuPremierLigne(debut) : AccederAuPremierColonne(debut);
            exterieurAtteint = true;
        } else {
            // The outer step comes before the inner ones of the same row or column, so the owner's
            // outer cursor is in place when DrawCell is called.
            parLignes ? AvancerLigne(debut) : AvancerColonne(debut);
        }
        for (int i = 0; i < nInterieur && i * tailleInterieure + 2 < limiteInterieure; ++i) {
            const TCoordonneeGrille cellule = parLignes ? TCoordonneeGrille{i, e} : TCoordonneeGrille{e, i};
            if (!interieurAtteint) {
                parLignes ? SauverPointeursColonne() : SauverPointeursLigne();
                parLignes ? AccederAuPremierColonne(cellule) : AccederAuPremierLigne(cellule);
                interieurAtteint = true;
            } else {
                parLignes ? AvancerColonne(cellule) : AvancerLigne(cellule);
            }
            const QRect r(cellule.Colonne * FColWidth + 1, cellule.Ligne * FRowHeight + 1, FColWidth, FRowHeight);
            if (r.intersects(AZoneRepeinte))
                DrawCell(APeintre, cellule.Colonne, r, cellule.Ligne);
        }
    }
    // Only what was saved is restored: a grid with no cell to walk gets neither call. The outer
    // direction is restored first, in the order of saving.
    if (parLignes) {
        if (exterieurAtteint)
            RestaurerPointeursLigne();
        if (interieurAtteint)
            RestaurerPointeursColonne();
    } else {
        if (exterieurAtteint)
            RestaurerPointeursColonne();
        if (interieurAtteint)
            RestaurerPointeursLigne();
    }
}

// The owner's answer has priority, asked with the cell under the given point; ssDefaut hands the
// choice back to the group rule, so this method never returns ssDefaut.
TSeparateurGrille TCustomGrille::StyleLigne(TDirectionStyle ADirection, int AX, int AY, int ARang, int AGroupe)
{
    if (SurRequeteSeparateurGrille) {
        const TSeparateurGrille style = SurRequeteSeparateurGrille(*this, ADirection, CelluleEnPoint(AX, AY));
        if (style != TSeparateurGrille::ssDefaut)
            return style;
    }
    // Groups: a full line between groups, a half dash in the middle of a group, short dashes
    // elsewhere.
    const int groupe = std::max(1, AGroupe);
    // With groups of 4, ranks 0 and 4 are full, 2 is a half dash, 1 and 3 are short. A group of 0
    // or 1 makes every line full, and the minimum of 1 avoids a modulo by zero.
    const int k = ARang % groupe;
    if (k == 0)
        return TSeparateurGrille::ssPlein;
    if (k == groupe / 2)
        return TSeparateurGrille::ssDemi;
    return TSeparateurGrille::ssTiers;
}

void TCustomGrille::PeindreLignes(QPainter& APeintre, bool AHorizontales, const QRect& AZoneRepeinte)
{
    // Only the lines and dashes that reach the repainted area are drawn (a thick line spreads
    // one pixel each side, the second line of a full one lies one pixel further).
    const int premier = (AHorizontales ? AZoneRepeinte.top() : AZoneRepeinte.left()) - 2;
    const int dernier = (AHorizontales ? AZoneRepeinte.bottom() : AZoneRepeinte.right()) + 2;
    // The same area measured along the lines; it serves to skip single dashes.
    const int debutTravers = AHorizontales ? AZoneRepeinte.left() : AZoneRepeinte.top();
    const int finTravers = AHorizontales ? AZoneRepeinte.right() : AZoneRepeinte.bottom();
    const int pas = AHorizontales ? FRowHeight : FColWidth;
    const int travers = AHorizontales ? FColWidth : FRowHeight;
    if (pas <= 0 || travers <= 0)
        return;
    // The first is the length over which lines follow one another, the second is how far each line
    // runs.
    const int longueurZone = AHorizontales ? HauteurZone() : LargeurZone();
    const int etendue = AHorizontales ? LargeurZone() : HauteurZone();
    const QColor noir(Qt::black);
    // A segment along the line at position APos, from ADebut to AFin across.
    const auto trait = [&](const QColor& ACouleur, int APos, int ADebut, int AFin) {
        // A pen of width 0 stays one pixel wide under any transformation. drawLine includes both
        // ends, which is why the dashes below end at x + s - 1.
        APeintre.setPen(QPen(ACouleur, 0));
        if (AHorizontales)
            APeintre.drawLine(ADebut, APos, AFin, APos);
        else
            APeintre.drawLine(APos, ADebut, APos, AFin);
    };
    // Stops one step before the end: with a step of 20 in a zone of 101, the last line is at 80
    // and none is drawn at 100, near the frame.
    for (int pos = 0; pos <= longueurZone - pas; pos += pas) {
        // Skipped before the style is looked up, so the owner is not asked about lines outside the
        // repainted area.
        if (pos < premier || pos > dernier)
            continue;
        // Position 0 is looked up too, but full lines and separators draw nothing there. The point
        // passed lies in the first column for horizontal lines and in the first row for vertical
        // ones, so the owner's answer holds for the whole line.
        const TSeparateurGrille style =
            AHorizontales ? StyleLigne(TDirectionStyle::dsHorizontal, 0, pos, pos / pas, FCellsParLigne)
                          : StyleLigne(TDirectionStyle::dsVertical, pos, 0, pos / pas, FCellsParColonne);
        switch (style) {
        case TSeparateurGrille::ssSeparateur:
            if (pos > 0) {
                // Three pixels wide, from pos - 1 to pos + 1, in the grid's own colour rather than
                // that of the lines.
                APeintre.setPen(QPen(FColor, 3));
                if (AHorizontales)
                    APeintre.drawLine(0, pos, etendue, pos);
                else
                    APeintre.drawLine(pos, 0, pos, etendue);
            }
            break;
        case TSeparateurGrille::ssPlein:
            if (pos > 0) {
                // Starts at 1 and ends at etendue - 2, short of both edges of the zone. In 3D a
                // black line beside it gives the relief.
                trait(FLinesColor, pos, 1, etendue - 2);
                if (FCell3D)
                    trait(noir, pos + 1, 1, etendue - 2);
            }
            break;
        case TSeparateurGrille::ssDemi:
        case TSeparateurGrille::ssTiers: {
            // One dash a cell, centred on it; the short dashes are black only.
            const bool demi = style == TSeparateurGrille::ssDemi;
            const int s = demi ? travers / 2 : travers / 4;
            // With cells of 40, a half dash is 20 long and covers 11 to 30, then 51 to 70; a short
            // one is 10 long and covers 16 to 25.
            for (int x = 1 + travers / 2 - s / 2; x <= etendue; x += travers) {
                if (x + s < debutTravers || x > finTravers)
                    continue;
                if (demi) {
                    trait(FLinesColor, pos, x, x + s - 1);
                    if (FCell3D)
                        trait(noir, pos + 1, x, x + s - 1);
                } else {
                    // One pixel after the line's position, where the black line of the 3D look
                    // goes, and drawn whether or not FCell3D is set.
                    trait(noir, pos + 1, x, x + s - 1);
                }
            }
            break;
        }
        // StyleLigne replaces this value before returning, so the case only completes the switch.
        case TSeparateurGrille::ssDefaut:
            break;
        }
    }
}

void TCustomGrille::PeindreCadre(QPainter& APeintre)
{
    // The frame surrounds the zone, not the viewport, and therefore scrolls with the cells. A
    // bevel width below 1 gives a flat frame, one pixel wide with the same colour on both sides.
    QRect r(0, 0, LargeurZone(), HauteurZone());
    if (FGrilleBevelWidth >= 1)
        detail::DessinerCadre3D(APeintre, r, Qt::black, palette().color(QPalette::Light), FGrilleBevelWidth);
    else
        detail::DessinerCadre3D(APeintre, r, FLinesColorCadre, FLinesColorCadre, 1);
}

} // namespace orv
