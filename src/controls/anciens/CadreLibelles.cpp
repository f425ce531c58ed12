/*
 * Paints the title band of a grid and turns mouse events over it into selections and calls to the
 * grid's handlers. Positions along the band come from OrigineZone, which painting and mouse
 * handling share, so the labels follow the scroll bars and a click finds the cell under it. A
 * paint that reaches the labels rebuilds the table of label rectangles, and hit tests and double
 * clicks read that table, so they answer for what was last drawn. Columns and rows have a painter
 * each, while the separators of both go through one tracer that swaps the axes.
 */
#include "controls/anciens/CadreLibelles.h"

#include "controls/anciens/CustomGrille.h"
#include "controls/listes/CurseursPartages.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

namespace orv {

namespace {

// Draws the separators of a band along one axis: "le long" is the axis the labels follow, and
// "travers" runs from ADebut to AFin across the band. The row band takes the shapes of the
// column band turned a quarter, its tabs stopping 2 pixels short of the far edge and its spaced
// tabs reaching 2 pixels past it.
class TTraceurSeparateurs
{
public:
    // For rows with the far edge at 97, plain tabs end at 95 and spaced tabs at 99; for columns
    // both end at the far edge itself.
    TTraceurSeparateurs(QPainter& APeintre, bool AColonnes, int ADebut, int AFin, const QBrush& AFond)
        : FPeintre(APeintre), FColonnes(AColonnes), T(ADebut), B(AFin), FFond(AFond),
          FFinOnglet(AColonnes ? AFin : AFin - 2), FFinEspace(AColonnes ? AFin : AFin + 2)
    {
    }
    // Opens the first tab with its near side, stopping 2 pixels short of the top to leave room for
    // the slanted corner that Entre draws. It also records where that tab starts, so it comes
    // before Entre.
    void Debut(TypeSeparateur AStyle, int AX)
    {
        if (AStyle == TypeSeparateur::sp_Onglet || AStyle == TypeSeparateur::sp_OngletEspace) {
            Ligne(AX, AStyle == TypeSeparateur::sp_Onglet ? FFinOnglet : B, AX, T + 2);
            FPrecedent = AX;
        }
    }
    // AX is the boundary between two labels; with AFin it is the end of the band, where the last
    // tab is closed and no new one is opened.
    void Entre(TypeSeparateur AStyle, int AX, bool AFin)
    {
        const int p = FPrecedent;
        switch (AStyle) {
        case TypeSeparateur::sp_SimpleTrait:
            if (!AFin)
                Ligne(AX, T, AX, B);
            break;
        case TypeSeparateur::sp_Onglet:
            // From p = 0 to AX = 60 with T = 1 the outline runs (0,3), (2,1), (58,1), (60,3), then
            // down the far side. The next tab starts at AX and shares that side.
            Polyligne({{p, T + 2}, {p + 2, T}, {AX - 2, T}, {AX, T + 2}, {AX, FFinOnglet}});
            if (!AFin)
                FPrecedent = AX;
            break;
        case TypeSeparateur::sp_OngletEspace:
            // This tab closes at AX - 1 and the next opens at AX + 1, which leaves one pixel of
            // background between them.
            Polyligne({{p, T + 2}, {p + 2, T}, {AX - 3, T}, {AX - 1, T + 2}, {AX - 1, AFin ? B : FFinEspace}});
            if (!AFin) {
                Ligne(AX + 1, FFinEspace, AX + 1, T + 2);
                FPrecedent = AX + 1;
            }
            break;
        case TypeSeparateur::sp_Aplat:
            if (!AFin) {
                // The corners are inclusive, so the bar takes 5 pixels along the band, and
                // drawRect puts its outline one pixel further right and down, hence B - 1 to end
                // on B.
                const QRect r = FColonnes ? QRect(QPoint(AX - 3, T), QPoint(AX + 1, B - 1))
                                          : QRect(QPoint(T, AX - 3), QPoint(B - 1, AX + 1));
                FPeintre.fillRect(r, FFond);
                FPeintre.drawRect(r);
            }
            break;
        case TypeSeparateur::sp_Aucun:
            break;
        }
    }

private:
    QPoint Point(int ALeLong, int ATravers) const { return FColonnes ? QPoint(ALeLong, ATravers) : QPoint(ATravers, ALeLong); }
    void Ligne(int A1, int B1, int A2, int B2) { FPeintre.drawLine(Point(A1, B1), Point(A2, B2)); }
    void Polyligne(std::initializer_list<std::pair<int, int>> APoints)
    {
        QPolygon poly;
        for (const auto& [a, b] : APoints)
            poly << Point(a, b);
        FPeintre.drawPolyline(poly);
    }

    QPainter& FPeintre;
    bool FColonnes;
    int T;
    int B;
    QBrush FFond;
    int FFinOnglet;
    int FFinEspace;
    int FPrecedent = 0;
};

} // namespace

TCadreLibelles::TCadreLibelles(TCustomGrille& AGrille, TDirectionStyle AStyle)
    : TOzMCustomPanel(&AGrille), FGrille(AGrille), FCadreStyle(AStyle)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    // Moves must arrive with no button held, for the cursor and the grid's move handlers.
    setMouseTracking(true);
}

void TCadreLibelles::SetCadreAdjust(TCadreAdjust AAdjust)
{
    if (AAdjust != FCadreAdjust) {
        FCadreAdjust = AAdjust;
        update();
    }
}

// View offset less scroll position: a view 40 pixels into the band, scrolled by 120, gives 40 -
// 120 = -80, so label 1 starts 80 pixels before the band. With caBarre and cells of 60 it becomes
// -110, which centres labels on the lines between cells.
int TCadreLibelles::OrigineZone() const
{
    const bool colonnes = FCadreStyle == TDirectionStyle::dsHorizontal;
    const int taille = colonnes ? FGrille.ColWidth() : FGrille.RowHeight();
    const int vue = colonnes ? FGrille.viewport()->x() - x() : FGrille.viewport()->y() - y();
    const int position = colonnes ? FGrille.horizontalScrollBar()->value() : FGrille.verticalScrollBar()->value();
    return vue - position - (FCadreAdjust == TCadreAdjust::caBarre ? taille / 2 : 0);
}

int TCadreLibelles::PointSurLibelle(const QPoint& APoint) const
{
    for (auto it = FRectangles.begin(); it != FRectangles.end(); ++it)
        if (it.value().contains(APoint))
            return it.key();
    return 0;
}

void TCadreLibelles::paintEvent(QPaintEvent* AEvenement)
{
    TOzMCustomPanel::paintEvent(AEvenement);
    // The grid hides its view when it has no cell to show, and then the band shows no labels. A
    // grid that is itself not visible, as when it is grabbed unseen, still gets them.
    if (!FGrille.viewport()->isVisible() && FGrille.isVisible())
        return;
    QPainter p(this);
    const bool colonnes = FCadreStyle == TDirectionStyle::dsHorizontal;
    const bool barre = FCadreAdjust == TCadreAdjust::caBarre;
    const int taille = colonnes ? FGrille.ColWidth() : FGrille.RowHeight();
    if (taille <= 0)
        return;
    // Only the part over the visible cells shows (half a cell more on each side with caBarre).
    const QRect vue = FGrille.viewport()->geometry().translated(-pos());
    const int marge = barre ? taille / 2 : 0;
    // The clip is set before the painters move the origin, so it stays in band coordinates and
    // doesn't scroll with the labels.
    p.setClipRect(colonnes ? QRect(vue.left() - marge, 0, vue.width() + 2 * marge, height())
                           : QRect(0, vue.top() - marge, width(), vue.height() + 2 * marge));
    FRectangles.clear();
    if (colonnes)
        PeindreColonnes(p, AEvenement->rect());
    else
        PeindreLignes(p, AEvenement->rect());
}

void TCadreLibelles::PeindreColonnes(QPainter& APeintre, const QRect&)
{
    const int cw = FGrille.ColWidth();
    const int origine = OrigineZone();
    const bool barre = FCadreAdjust == TCadreAdjust::caBarre;
    APeintre.translate(origine, 0);
    APeintre.setFont(FGrille.font());
    const QColor separateur = FGrille.GetCouleurSeparateur();
    APeintre.setPen(separateur);
    const int haut = 1, bas = height() - 3;
    if (Separateur == TypeSeparateur::sp_Aplat)
        APeintre.fillRect(QRect(-origine, 0, width(), height()), separateur);

    const int basLibelle = height() - 4;
    QRect L(QPoint(1, basLibelle - FGrille.font().pointSize() - 10), QPoint(cw, basLibelle));
    int format = Qt::AlignVCenter | Qt::TextSingleLine;
    format |= FCadreAdjust == TCadreAdjust::caLeft ? Qt::AlignLeft
              : FCadreAdjust == TCadreAdjust::caRight ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
    TTraceurSeparateurs traceur(APeintre, true, haut, bas, QBrush(Color()));
    if (Separateur != TypeSeparateur::sp_Aucun)
        traceur.Debut(Separateur, 0);
    int precedent = 0;
    // Puts the separator midway over the untitled cells between two labels: labels 1 and 2 give (1
    // + 2 - 1) / 2 = 1 cell, labels 1 and 5 give 5 / 2 = 2 cells. The first label has no
    // predecessor and draws none.
    const auto entre = [&](int AIndice) {
        if (precedent != 0 && Separateur != TypeSeparateur::sp_Aucun)
            traceur.Entre(Separateur, ((precedent + AIndice - 1) / 2) * cw, false);
        precedent = AIndice;
    };
    // With caBarre labels stand on lines, and 5 columns have 6 lines.
    const int n = FGrille.ColCount() + (barre ? 1 : 0);
    for (int i = 1; i <= n; ++i, L.translate(cw, 0)) {
        // The title list may be shorter than the grid; the loop header still moves L on at every
        // continue.
        if (Libelles.size() < i)
            continue;
        if (FGrille.OnDrawLabelTitreColonne) {
            QRect r = L;
            bool dessine = false;
            FGrille.OnDrawLabelTitreColonne(FGrille, APeintre, r, i, FGrille.ColSelection() == i, dessine);
            // A label the handler didn't draw gets no rectangle, so it can't be found by the
            // pointer, though it still counts for the separators.
            if (dessine)
                FRectangles.insert(i, r.translated(origine, 0));
            entre(i);
            continue;
        }
        const QString texte = Libelles.at(i - 1);
        if (texte.isEmpty())
            continue;
        entre(i);
        QFont police = FGrille.font();
        police.setUnderline(FGrille.ColSelection() == i);
        APeintre.setFont(police);
        QRect r = L;
        const int largeurTexte = APeintre.fontMetrics().horizontalAdvance(texte);
        if (Transparent) {
            // A transparent band lets a long title spread over its neighbours.
            const int d = (largeurTexte + 5 - cw) / 2;
            // A text of 95 in a cell of 60 gives d = 20, hence a width of 100; a text that fits
            // leaves the rectangle as it is instead of shrinking it.
            if (d > 0)
                r.adjust(-d, 0, d, 0);
            if (r.width() < largeurTexte) {
                const int manque = (largeurTexte - r.width() + 1) / 2;
                r.adjust(-manque, 0, manque, 0);
            }
        } else {
            APeintre.fillRect(r, Color());
        }
        APeintre.setPen(palette().color(QPalette::WindowText));
        APeintre.drawText(r, format, texte);
        // Separator pen and grid font are put back, since the next call to entre draws with this
        // pen.
        APeintre.setPen(separateur);
        APeintre.setFont(FGrille.font());
        // Painting works from the moved origin; adding it back gives band coordinates, which the
        // mouse points use.
        FRectangles.insert(i, r.translated(origine, 0));
    }
    if (Separateur != TypeSeparateur::sp_Aucun)
        traceur.Entre(Separateur, FGrille.ColCount() * cw - 1, true);
}

void TCadreLibelles::PeindreLignes(QPainter& APeintre, const QRect&)
{
    const int rh = FGrille.RowHeight();
    const int origine = OrigineZone();
    APeintre.translate(0, origine);
    APeintre.setFont(FGrille.font());
    const QColor separateur = FGrille.GetCouleurSeparateur();
    APeintre.setPen(separateur);
    const int gauche = 1, droite = width() - 3;
    const bool barre = FCadreAdjust == TCadreAdjust::caBarre;
    if (Separateur == TypeSeparateur::sp_Aplat)
        APeintre.fillRect(QRect(0, -origine, width(), height()), separateur);

    QRect L(QPoint(gauche, 1), QPoint(droite, rh));
    int format = Qt::AlignHCenter | Qt::TextSingleLine;
    // Text along a vertical band is taken to run upwards, so left becomes the bottom and right the
    // top.
    format |= FCadreAdjust == TCadreAdjust::caLeft ? Qt::AlignBottom
              : FCadreAdjust == TCadreAdjust::caRight ? Qt::AlignTop
                                                       : Qt::AlignVCenter;
    TTraceurSeparateurs traceur(APeintre, false, gauche, droite, QBrush(Color()));
    if (Separateur != TypeSeparateur::sp_Aucun)
        traceur.Debut(Separateur, 0);
    int precedent = 0;
    const auto entre = [&](int AIndice) {
        if (precedent != 0 && Separateur != TypeSeparateur::sp_Aucun)
            traceur.Entre(Separateur, ((precedent + AIndice - 1) / 2) * rh, false);
        precedent = AIndice;
    };
    const int n = FGrille.RowCount() + (barre ? 1 : 0);
    for (int i = 1; i <= n; ++i, L.translate(0, rh)) {
        if (Libelles.size() < i)
            continue;
        if (FGrille.OnDrawLabelTitreLigne) {
            QRect r = L;
            bool dessine = false;
            FGrille.OnDrawLabelTitreLigne(FGrille, APeintre, r, i, FGrille.RowSelection() == i, dessine);
            if (dessine)
                FRectangles.insert(i, r.translated(0, origine));
            entre(i);
            continue;
        }
        const QString texte = Libelles.at(i - 1);
        if (texte.isEmpty())
            continue;
        entre(i);
        QFont police = FGrille.font();
        police.setUnderline(FGrille.RowSelection() == i);
        APeintre.setFont(police);
        QRect r = L;
        if (!Transparent)
            APeintre.fillRect(r, Color());
        APeintre.setPen(palette().color(QPalette::WindowText));
        if (Orientation < 1) {
            APeintre.drawText(r, format, texte);
        } else {
            // Written along the label, turned by the band's orientation.
            APeintre.save();
            // Width and height are swapped around the centre so that, at 90 degrees, the turned
            // rectangle covers the label again. Qt turns clockwise for positive angles, so the
            // minus sign makes the text read upwards.
            APeintre.translate(r.center());
            APeintre.rotate(-Orientation);
            const QRect tourne(-r.height() / 2, -r.width() / 2, r.height(), r.width());
            APeintre.drawText(tourne, Qt::AlignCenter | Qt::TextSingleLine, texte);
            APeintre.restore();
        }
        APeintre.setPen(separateur);
        APeintre.setFont(FGrille.font());
        FRectangles.insert(i, r.translated(0, origine));
    }
    if (Separateur != TypeSeparateur::sp_Aucun)
        traceur.Entre(Separateur, FGrille.RowCount() * rh, true);
}

void TCadreLibelles::mousePressEvent(QMouseEvent* AEvenement)
{
    const bool colonnes = FCadreStyle == TDirectionStyle::dsHorizontal;
    if (AEvenement->buttons() == Qt::LeftButton && AEvenement->modifiers() == Qt::NoModifier) {
        const QPoint point = AEvenement->position().toPoint();
        const int origine = OrigineZone();
        // Selections count from 1: at origin -80 and cells of 60, x = 10 gives 90 / 60 + 1 = 2.
        if (colonnes && FGrille.ColWidth() > 0)
            FGrille.SetColSelection((point.x() - origine) / FGrille.ColWidth() + 1);
        else if (!colonnes && FGrille.RowHeight() > 0)
            FGrille.SetRowSelection((point.y() - origine) / FGrille.RowHeight() + 1);
    }
    FGrille.ClicAilleurs();
}

const TCustomGrille::TSurDblClickLibelle& TCadreLibelles::EvenementDoubleClic() const
{
    return FCadreStyle == TDirectionStyle::dsHorizontal ? FGrille.SurTitreColonneDblClickOnLibelle
                                                        : FGrille.SurTitreLigneDblClickOnLibelle;
}

void TCadreLibelles::mouseMoveEvent(QMouseEvent* AEvenement)
{
    const QPoint point = AEvenement->position().toPoint();
    const int origine = OrigineZone();
    // The program's double-click cursor tells which labels answer a double click.
    if (EvenementDoubleClic() && PointSurLibelle(point) != 0)
        setCursor(CurseurPartage(CurseurDoubleClic));
    else
        unsetCursor();
    if (FCadreStyle == TDirectionStyle::dsHorizontal) {
        // These handlers get the cell counted from 0, unlike the selection.
        if (FGrille.SurTitreColonneMouseMove && FGrille.ColWidth() > 0)
            FGrille.SurTitreColonneMouseMove(FGrille, {(point.x() - origine) / FGrille.ColWidth(), 0});
    } else if (FGrille.SurTitreLigneMouseMove && FGrille.RowHeight() > 0) {
        FGrille.SurTitreLigneMouseMove(FGrille, {0, (point.y() - origine) / FGrille.RowHeight()});
    }
}

void TCadreLibelles::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    const auto& evenement = EvenementDoubleClic();
    if (AEvenement->button() != Qt::LeftButton || AEvenement->modifiers() != Qt::NoModifier || !evenement) {
        // Qt sends a double click in place of the second press, so without a handler it is treated
        // as one and rapid clicks still select.
        mousePressEvent(AEvenement);
        return;
    }
    const int indice = PointSurLibelle(AEvenement->position().toPoint());
    if (indice == 0)
        return;
    const QRect rect = RectangleLibelle(indice);
    bool invalider = false;
    evenement(FGrille, QRect(mapTo(&FGrille, rect.topLeft()), rect.size()), indice, invalider);
    if (invalider)
        update();
}

void TCadreLibelles::leaveEvent(QEvent* AEvenement)
{
    TOzMCustomPanel::leaveEvent(AEvenement);
    const auto& evenement =
        FCadreStyle == TDirectionStyle::dsHorizontal ? FGrille.SurEnteteColonnesLeave : FGrille.SurEnteteLignesLeave;
    if (evenement)
        evenement(FGrille);
}

} // namespace orv
