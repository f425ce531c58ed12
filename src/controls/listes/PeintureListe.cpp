// The painting of the multi-column list: lines region by region, then the cells of each region
// with the owner's row cursor, the space outside the list and the creation row's label.

#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMCustomAbstractList.h"

#include "controls/listes/internal/ImagesCreation.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "controls/socle/DessinTexte.h"

#include <QPaintEvent>
#include <QPainter>

namespace orv {

namespace {

// Paints the whole list, from paintEvent through Peindre. The view is cut into six regions; in
// each one the grid lines are drawn first, then the cells row by row, while the owner's hooks move
// a data cursor along. DrawCell reaches the painter through the canvas held in FCanevas during the
// pass. The space outside the list, the creation row's label and the dragged line come last. The
// creation pictures are loaded on first use and shared with the named columns' drawing.
constexpr int32_t KBordClair = 0x00FFFFFF;

// The creation row's pictures, loaded once per process; silver is their transparent colour.
const QImage& ImageCreation(const char* ANom)
{
    static QImage gauche, droite, plus;
    // A name other than the left and right pictures selects the plus picture.
    QImage& cible = qstrcmp(ANom, "CREATIONGAUCHE") == 0 ? gauche : (qstrcmp(ANom, "CREATIONDROITE") == 0 ? droite : plus);
    if (cible.isNull()) {
        // The conversion to ARGB32 is what lets each line be read as QRgb values below. A picture
        // that is still null afterwards is asked for again on the next call.
        cible = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QLatin1String(ANom)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < cible.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(cible.scanLine(y));
            for (int x = 0; x < cible.width(); ++x)
                if ((ligne[x] & 0xFFFFFFu) == 0xC0C0C0u)
                    ligne[x] = 0;
        }
    }
    return cible;
}

// One rectangle of the view with its first cell, lines and colours. Droite and Bas lie just
// outside the region, whereas DerniereColonne belongs to it.
struct TRegion
{
    int32_t Gauche, Haut, Droite, Bas;
    int32_t PremiereColonne, PremiereLigne;
    bool LignesV, LignesH; // the region's line options
    // The space between cells takes CouleurTrait where the line option is on, and Fond where it is
    // off.
    int32_t CouleurTrait, Fond;
    bool Fixe;
    int32_t DerniereColonne; // last column of the region (included)
};

} // namespace

void TOzMCustomAbstractList::paintEvent(QPaintEvent* AEvent)
{
    QPainter peintre(viewport());
    Peindre(peintre, AEvent->rect());
}

void TOzMCustomAbstractList::Peindre(QPainter& APeintre, const QRect& AClip)
{
    // Called before the measures are taken, so that what the hook changes in the list counts in
    // this same paint.
    if (SurAfficherInfos)
        SurAfficherInfos(this);
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    TCanevas canevas(APeintre);
    canevas.Police = font();
    // The canvas is local to this call, so the pointer is valid only until it is cleared at the
    // end.
    FCanevas = &canevas;
    // lh is the gap after each column and lv the gap after each row, as the additions to x and y
    // below show.
    const int32_t lh = d.EffectiveHorzLineWidth;
    const int32_t lv = d.EffectiveVertLineWidth;
    const int32_t premDroite = FColCount - FRightFixedCols;
    const bool fv = FOptions & goFixedVertLine;
    const bool fh = FOptions & goFixedHorzLine;
    // The columns pinned at the right run to the right edge of the client area.
    const int32_t droite = FRightFixedCols > 0 ? d.ListWidth : d.ListBoundaryX;
    const int32_t traitCorps = Color == 0x00C0C0C0 ? 0x00808080 : CouleurTrait();
    // In order: the fixed corner, the titles of the scrolling columns, the left fixed columns, the
    // body, the titles of the right-pinned columns and their data rows. The loop picks out the
    // scrolling regions by index, 1 and 3, so the order matters.
    const TRegion regions[6] = {
        {0, 0, d.FixedBoundaryX, d.FixedBoundaryY, 0, 0, fv, fh, CouleurTraitFixe(), FixedColor, true, FFixedCols - 1},
        {d.FixedBoundaryX, 0, d.CoinFixeDroitX, d.FixedBoundaryY, FTopLeft.X, 0, fv, fh, CouleurTraitFixe(), FixedColor, true,
         premDroite - 1},
        {0, d.FixedBoundaryY, d.FixedBoundaryX, d.ListBoundaryY, 0, FTopLeft.Y, fv, fh, CouleurTraitFixe(), FixedColor, true,
         FFixedCols - 1},
        {d.FixedBoundaryX, d.FixedBoundaryY, d.CoinFixeDroitX, d.ListBoundaryY, FTopLeft.X, FTopLeft.Y,
         bool(FOptions & goVertLine), bool(FOptions & goHorzLine), traitCorps, Color, false, premDroite - 1},
        {d.CoinFixeDroitX, 0, droite, d.CoinFixeDroitY, premDroite, 0, fv, fh, CouleurTraitFixe(), FixedColor, true,
         FColCount - 1},
        {d.CoinFixeDroitX, d.CoinFixeDroitY, droite, d.ListBoundaryY, premDroite, FTopLeft.Y, fv, fh,
         CouleurTraitFixe(), FixedColor, true, FColCount - 1},
    };
    // Lines, then cells, region by region.
    for (int i = 0; i < 6; ++i) {
        const TRegion& r = regions[i];
        // Skips regions without area or columns, and with them the cursor hooks. Without left
        // fixed columns, DerniereColonne is -1 and regions 0 and 2 drop out here.
        if (r.Droite <= r.Gauche || r.Bas <= r.Haut || r.PremiereColonne > r.DerniereColonne)
            continue;
        // Only the scrolling columns follow the pixel offset. With the region at 40 and an offset
        // of 15, the first column starts at 25 and the clip hides its first 15 pixels.
        const int32_t x0 = (i == 1 || i == 3) ? r.Gauche - FColOffset : r.Gauche;
        APeintre.save();
        // QRect corners are inclusive, hence the minus 1 on both outer edges.
        APeintre.setClipRect(QRect(QPoint(r.Gauche, r.Haut), QPoint(r.Droite - 1, r.Bas - 1)).intersected(AClip));
        if (lh > 0 || lv > 0) {
            auto tracer = [&](bool AVerticales) {
                const int32_t largeur = AVerticales ? lh : lv;
                if (largeur <= 0)
                    return;
                const bool on = AVerticales ? r.LignesV : r.LignesH;
                // With the option off, the gap is still painted, in the background colour, so that
                // nothing old shows between the cells.
                const QColor c = QColorDeCouleur(on ? r.CouleurTrait : r.Fond);
                if (AVerticales) {
                    int32_t x = x0;
                    for (int32_t col = r.PremiereColonne; col <= r.DerniereColonne && x < r.Droite; ++col) {
                        x += ColWidths(col);
                        APeintre.fillRect(QRect(x, r.Haut, largeur, r.Bas - r.Haut), c);
                        x += largeur;
                    }
                } else {
                    int32_t y = r.Haut;
                    for (int32_t row = r.PremiereLigne; row < FRowCount && y < r.Bas; ++row) {
                        y += RowHeights(row);
                        APeintre.fillRect(QRect(r.Gauche, y, r.Droite - r.Gauche, largeur), c);
                        y += largeur;
                    }
                }
            };
            // The set drawn last wins at the crossings. Vertical lines that are on come last, so
            // that background strips for absent horizontal lines do not cut them; when they are
            // off, the horizontal set comes last for the same reason.
            if (r.LignesV) {
                tracer(false);
                tracer(true);
            } else {
                tracer(true);
                tracer(false);
            }
        }
        // Cells, with the owner's row cursor positioned on each data row.
        bool curseurOuvert = false;
        int32_t y = r.Haut;
        for (int32_t row = r.PremiereLigne; row < FRowCount && y < r.Bas; ++row) {
            const int32_t h = RowHeights(row);
            const bool ligneDonnee = FFixedRows == 0 || row >= FFixedRows;
            // The cursor moves before the clip is tested, even for rows that will not be redrawn,
            // because SurAvancer goes one row at a time. For rows 5, 6 and 7 the hooks see a save,
            // a first access at 5, then advances to 6 and 7.
            if (ligneDonnee) {
                const TListCoord cellule{r.PremiereColonne, row};
                if (!curseurOuvert) {
                    curseurOuvert = true;
                    if (SurSauverPointeurs)
                        SurSauverPointeurs(this);
                    if (SurAccederAuPremier)
                        SurAccederAuPremier(this, cellule);
                } else if (SurAvancer) {
                    SurAvancer(this, cellule);
                }
            }
            // The creation row is the last of the fixed rows.
            const bool ligneCreation = (FOzMOptions & AvecCreation) && row == FFixedRows - 1;
            // Data rows are numbered from 1 for the selection: with 2 fixed rows, grid row 2 is
            // number 1 and grid row 5 is number 4.
            const bool selectionnee = ligneDonnee && !(FOzMOptions & SansSelection) &&
                                      LaLigneEstSelectionnee(uint32_t(row - FFixedRows + 1));
            int32_t x = x0;
            for (int32_t col = r.PremiereColonne; col <= r.DerniereColonne && x < r.Droite; ++col) {
                const int32_t w = ColWidths(col);
                QRect cellRect(x, y, w, h);
                // A cell outside the clip is not drawn, but x still moves past it below.
                if (cellRect.intersects(AClip)) {
                    TListOzMDrawState etat = r.Fixe ? EtatCelluleFixe : 0;
                    if (selectionnee)
                        etat |= EtatCelluleSelectionnee;
                    const bool colonneNormale = col >= FFixedCols && col < premDroite;
                    int32_t fond = r.Fond;
                    int32_t texte = CouleurFontFixe();
                    if (colonneNormale && (ligneDonnee || ligneCreation))
                        texte = CouleurDeQColor(palette().text().color());
                    // Fixed and pinned cells of a selected row carry the selected state but keep
                    // their own colours; only the normal columns take the selection colours.
                    if (selectionnee && colonneNormale) {
                        fond = CouleurSelection();
                        texte = CouleurDeQColor(palette().highlightedText().color());
                    } else if (ligneCreation) {
                        fond = CreateColor;
                        texte = CouleurFontCreation();
                    }
                    // When this is off, neither the background nor the light edges are drawn here,
                    // and the cell's look is left to DrawCell.
                    if (DefaulTOzMDrawing) {
                        canevas.Police = font();
                        canevas.CouleurPinceau = fond;
                        canevas.CouleurPolice = texte;
                        canevas.RemplirRectangle(cellRect);
                    }
                    // DrawCell receives its rectangle by reference and may change it, so it gets a
                    // copy; the edges below need the full cell.
                    QRect rc = cellRect;
                    // This one cell is painted white and DrawCell is not called for it.
                    if (FCelluleEffacee == TListCoord{col, row}) {
                        canevas.CouleurPinceau = 0x00FFFFFF;
                        canevas.RemplirRectangle(cellRect);
                    } else {
                        DrawCell(col, row, rc, etat);
                    }
                    if (DefaulTOzMDrawing && r.Fixe && !ligneCreation) {
                        // Drawn after the content so that the edges stay visible. The mask lets a
                        // column leave out its left or top edge.
                        const uint32_t omis = BordsTitreOmis(col, row);
                        APeintre.setPen(QColorDeCouleur(KBordClair));
                        if ((fv || col == r.PremiereColonne) && !(omis & BordTitreGauche))
                            APeintre.drawLine(cellRect.left(), cellRect.top(), cellRect.left(), cellRect.bottom());
                        if (!(omis & BordTitreHaut))
                            APeintre.drawLine(cellRect.left() - 1, cellRect.top(), cellRect.right(), cellRect.top());
                    }
                    // DrawCell may have changed the canvas colours; they are set back before the
                    // next cell.
                    canevas.CouleurPinceau = fond;
                    canevas.CouleurPolice = texte;
                }
                x += w + lh;
            }
            y += h + lv;
        }
        // Restores only if this region saved, so that the two hooks are paired region by region.
        if (curseurOuvert && SurRestaurerPointeurs)
            SurRestaurerPointeurs(this);
        APeintre.restore();
    }
    // Outside the list.
    canevas.CouleurPinceau = CouleurHorsListe();
    // Fills the gap left when the columns end before the block pinned at the right.
    if (d.ListBoundaryX < d.CoinFixeDroitX)
        canevas.RemplirRectangle(QRect(QPoint(d.ListBoundaryX, 0), QPoint(d.CoinFixeDroitX - 1, d.ListBoundaryY - 1)));
    if (d.ListBoundaryY < d.ListHeight)
        canevas.RemplirRectangle(QRect(QPoint(0, d.ListBoundaryY), QPoint(d.ListWidth - 1, d.ListHeight - 1)));
    // The creation row's label over the whole row.
    if (EstSXSkinListe && (FOzMOptions & AvecCreation) && !(ModeState & AvecCreation) && FFixedRows > 0 &&
        !(LibelleCreationCourt.isEmpty() && LibelleCreationLong.isEmpty())) {
        // The label's top is the sum of the heights and gaps of the fixed rows above the creation
        // row.
        const int32_t ligne = FFixedRows - 1;
        int32_t haut = 0;
        for (int32_t row = 0; row < ligne; ++row)
            haut += RowHeights(row) + lv;
        // When the last scrolling column is fully visible, the label stops at the end of the
        // visible columns; otherwise it runs to the edge of the list.
        const bool derniereVisible = d.LastFullVisibleCol >= premDroite - 1;
        QRect rc(QPoint(0, haut), QPoint(derniereVisible ? d.FullVisBoundaryX - 1 : d.ListWidth - 1, haut + RowHeights(ligne) - 1));
        // The left picture is in view only with fixed columns or when the list is not scrolled
        // sideways. The label then starts after it: a picture 16 wide moves the left edge by 18.
        if (CreateBitmap != TCreateBitmap::cbNone && (FFixedCols > 0 || FTopLeft.X == 0)) {
            int32_t l = 0;
            if (CreateBitmap == TCreateBitmap::cbIndicators)
                l = ImageCreation("CREATIONGAUCHE").width();
            else if (CreateBitmap == TCreateBitmap::cbPlus)
                l = ImageCreation("CREATIONPLUS").width();
            else if (CustomCreateBitmap)
                l = CustomCreateBitmap->width();
            rc.setLeft(rc.left() + l + 2);
            if (CreateBitmap == TCreateBitmap::cbIndicators && derniereVisible)
                rc.setRight(rc.right() - ImageCreation("CREATIONDROITE").width() - 2);
        }
        QFont gras = font();
        gras.setBold(true);
        // The bold font has to be on the canvas before the long label is measured below, since the
        // label is drawn in it.
        canevas.Police = gras;
        canevas.CouleurPinceau = CreateColor;
        canevas.CouleurPolice = CouleurFontCreation();
        // The long label is chosen only if its width is smaller than the room left between the
        // pictures; otherwise the short one is drawn.
        const bool longue = !LibelleCreationLong.isEmpty() &&
                            canevas.Metriques().horizontalAdvance(LibelleCreationLong) < rc.width();
        DessinerTexteCelluleAvecMarges(canevas, rc, 3, DT_LEFT | DT_SINGLELINE,
                                       QStringLiteral("< %1 >").arg(longue ? LibelleCreationLong : LibelleCreationCourt), 2);
        canevas.Police = font();
    }
    // Comes after all the rest, because the exclusive-or needs the finished picture under it.
    PeindreLigneGlissee(APeintre, d);
    FCanevas = nullptr;
}

// The sizing or moving line, drawn by exclusive-or over the cells so that it shows on any colour
// and painting it twice gives the cells back.
void TOzMCustomAbstractList::PeindreLigneGlissee(QPainter& APeintre, const TListOzMDrawInfo& ADrawInfo)
{
    const bool taille = FEtat == TListState::gsColSizing;
    // A move whose target is still the starting place shows no line.
    const bool deplacement = (FEtat == TListState::gsColMoving || FEtat == TListState::gsRowMoving) && FMovePos != FMoveIndex;
    if (!taille && !deplacement)
        return;
    APeintre.save();
    // Smoothed edges would mix colours, and a second exclusive-or would not give them back.
    APeintre.setRenderHint(QPainter::Antialiasing, false);
    APeintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (taille) {
        APeintre.setPen(QPen(Qt::white, 1, Qt::DotLine));
        APeintre.drawLine(FSizingPos, 0, FSizingPos, ADrawInfo.ListBoundaryY);
    } else {
        QPen crayon(Qt::white, 5, Qt::DotLine);
        // Flat caps keep each dot from growing by half the pen's width at both ends.
        crayon.setCapStyle(Qt::FlatCap);
        APeintre.setPen(crayon);
        const bool colonnes = FEtat == TListState::gsColMoving;
        // Only one axis of the rectangle matters, so the other index is the first scrolled row or
        // column, kept at 0 or above.
        const QRect rc = colonnes ? CellRect(FMovePos, std::max(0, FTopLeft.Y)) : CellRect(std::max(0, FTopLeft.X), FMovePos);
        if (!rc.isEmpty()) {
            // At the far edge of the target when moving down or right, at its near edge otherwise.
            const bool apres = FMovePos > FMoveIndex;
            if (colonnes) {
                // QRect::right() is the last pixel inside. For a column at 100 that is 50 wide it
                // is 149, so the line goes to 150 when moving right and to 100 when moving left.
                const int32_t x = apres ? rc.right() + 1 : rc.left();
                APeintre.drawLine(x, 0, x, viewport()->height());
            } else {
                const int32_t y = apres ? rc.bottom() + 1 : rc.top();
                APeintre.drawLine(0, y, viewport()->width(), y);
            }
        }
    }
    APeintre.restore();
}

// The creation pictures for the named columns' cell drawing.
const QImage& ImageCreationListe(TCreateBitmap AGenre, bool ADroite)
{
    // The plus picture has no right-hand version, so ADroite is ignored for it. The reference
    // answered is to a static image and stays valid after the call.
    if (AGenre == TCreateBitmap::cbPlus)
        return ImageCreation("CREATIONPLUS");
    return ImageCreation(ADroite ? "CREATIONDROITE" : "CREATIONGAUCHE");
}

} // namespace orv
