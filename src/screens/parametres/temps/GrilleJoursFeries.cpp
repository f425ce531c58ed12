/*
 * Draws a grid of days and turns a left-button drag into periods of days. Painting and hit-testing
 * divide the widget's size in the same way, so the cell drawn is the cell clicked. A drag starts
 * with a copy of the flags, Etendre repaints the rectangle from that copy at each new cell, and
 * the release hands the periods to the owner. The flags changed meanwhile are a preview held by
 * the widget, which Montrer replaces.
 */
#include "screens/parametres/temps/GrilleJoursFeries.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

const QColor CouleurFerie(Qt::red);
const QColor CouleurNonOuvre(Qt::darkGray);
const QColor CouleurOuvre(Qt::lightGray);

} // namespace

TGrilleJoursFeries::TGrilleJoursFeries(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("GrilleJoursFeries"));
    // Seven columns of 40 pixels and six rows of 30 under the title row, so 280 by 200; the 20 has
    // to stay equal to HauteurTitres().
    setMinimumSize(7 * 40, 20 + 6 * 30);
}

void TGrilleJoursFeries::SetTitresColonnes(const QStringList& ATitres)
{
    FTitres = ATitres;
    update();
}

void TGrilleJoursFeries::Montrer(const TCalendrierFeries& ACalendrier, int AOnglet, const TypeDrapeaux& AFeries)
{
    FCalendrier = ACalendrier;
    FOnglet = AOnglet;
    FDrapeaux = AFeries;
    // Drops a drag under way, since its copy and its start cell belong to the flags just replaced;
    // the release that follows then reports nothing.
    FEnPeinture = false;
    update();
}

int TGrilleJoursFeries::HauteurTitres() const
{
    return 20;
}

QRect TGrilleJoursFeries::RectCellule(int AColonne, int ALigne) const
{
    // Whole pixels per column: a width of 300 gives columns of 42 and leaves 6 pixels at the right
    // that belong to no cell.
    const int largeur = width() / TCalendrierFeries::Colonnes;
    const int hauteur = (height() - HauteurTitres()) / TCalendrierFeries::Lignes;
    return QRect(AColonne * largeur, HauteurTitres() + ALigne * hauteur, largeur, hauteur);
}

bool TGrilleJoursFeries::CelluleSousPoint(const QPoint& APoint, QPoint& ACellule) const
{
    const int largeur = width() / TCalendrierFeries::Colonnes;
    const int hauteur = (height() - HauteurTitres()) / TCalendrierFeries::Lignes;
    // Tested before dividing: a zero size would divide by zero, and a small negative coordinate
    // would truncate to 0 and pass for the first column.
    if (largeur <= 0 || hauteur <= 0 || APoint.x() < 0 || APoint.y() < HauteurTitres())
        return false;
    const int colonne = APoint.x() / largeur;
    const int ligne = (APoint.y() - HauteurTitres()) / hauteur;
    // The leftover pixels end here: with a width of 300, x = 295 gives column 7, which is off the
    // grid.
    if (colonne >= TCalendrierFeries::Colonnes || ligne >= TCalendrierFeries::Lignes)
        return false;
    ACellule = QPoint(colonne, ligne);
    return true;
}

void TGrilleJoursFeries::DessinerCellule(QPainter& APeintre, int AColonne, int ALigne) const
{
    const QRect rect = RectCellule(AColonne, ALigne);
    const int64_t jour = FCalendrier.JourCellule(FOnglet, AColonne, ALigne);
    QColor fond = CouleurNonOuvre;
    QColor texte = Qt::gray;
    if (FCalendrier.DansAnnee(jour)) {
        texte = Qt::black;
        // The holiday flag comes first, so a holiday on an unworked day is still red; when
        // FJourOuvre is not set, the remaining days count as worked.
        if (Feriee(AColonne, ALigne))
            fond = CouleurFerie;
        else if (FJourOuvre && !FJourOuvre(jour))
            texte = QColor(Qt::lightGray);
        else
            fond = CouleurOuvre;
    }
    // The one-pixel margin leaves the window colour showing between cells, which serves as grid
    // lines.
    APeintre.fillRect(rect.adjusted(1, 1, -1, -1), fond);
    APeintre.setPen(texte);
    const QDate date = JourEnQDate(jour);
    const QRect haut(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    // The lower half takes the odd pixel: a height of 31 is split into 15 and 16.
    const QRect bas(rect.left(), rect.top() + rect.height() / 2, rect.width(), rect.height() - rect.height() / 2);
    APeintre.drawText(haut, Qt::AlignCenter, QString::number(date.day()));
    const int mois = date.month() - 1;
    APeintre.drawText(bas, Qt::AlignCenter, mois < FNomsMois.size() ? FNomsMois[mois] : QString());
}

void TGrilleJoursFeries::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().window());
    QFont police = font();
    police.setPointSize(8);
    police.setBold(false);
    peintre.setFont(police);
    const int largeur = width() / TCalendrierFeries::Colonnes;
    peintre.setPen(Qt::black);
    for (int c = 0; c < TCalendrierFeries::Colonnes && c < FTitres.size(); ++c)
        peintre.drawText(QRect(c * largeur, 0, largeur, HauteurTitres()), Qt::AlignCenter, FTitres[c]);
    for (int r = 0; r < TCalendrierFeries::Lignes; ++r)
        for (int c = 0; c < TCalendrierFeries::Colonnes; ++c)
            DessinerCellule(peintre, c, r);
}

void TGrilleJoursFeries::mousePressEvent(QMouseEvent* AEvenement)
{
    QPoint cellule;
    if (AEvenement->button() != Qt::LeftButton || !CelluleSousPoint(AEvenement->position().toPoint(), cellule))
        return;
    // Called before the year test, so a press outside the year still tells the owner, and before
    // FCopie is taken, so flags changed by the callback are the ones copied.
    if (SurDebutPeinture)
        SurDebutPeinture();
    FDepart = FCourante = cellule;
    if (!FCalendrier.DansAnnee(FCalendrier.JourCellule(FOnglet, cellule.x(), cellule.y())))
        return;
    FCopie = FDrapeaux;
    // One value serves the whole drag: started on a holiday it removes, started on another day it
    // adds, whatever the days crossed held before.
    FValeurDepart = !Feriee(cellule.x(), cellule.y());
    FEnPeinture = true;
    Etendre(cellule);
}

void TGrilleJoursFeries::mouseMoveEvent(QMouseEvent* AEvenement)
{
    QPoint cellule;
    if (!FEnPeinture || !CelluleSousPoint(AEvenement->position().toPoint(), cellule) || cellule == FCourante)
        return;
    Etendre(cellule);
}

void TGrilleJoursFeries::Etendre(const QPoint& ACellule)
{
    FCourante = ACellule;
    // Starting again from the copy lets the rectangle shrink: dragged from column 2 to 5 and back
    // to 3, columns 4 and 5 get their former flags back.
    FDrapeaux = FCopie;
    const int gauche = std::min(FDepart.x(), ACellule.x());
    const int droite = std::max(FDepart.x(), ACellule.x());
    const int haut = std::min(FDepart.y(), ACellule.y());
    const int bas = std::max(FDepart.y(), ACellule.y());
    for (int r = haut; r <= bas; ++r)
        for (int c = gauche; c <= droite; ++c)
            if (FCalendrier.DansAnnee(FCalendrier.JourCellule(FOnglet, c, r)))
                FDrapeaux[size_t(r * 7 + c)] = FValeurDepart;
    update();
}

void TGrilleJoursFeries::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    if (!FEnPeinture || AEvenement->button() != Qt::LeftButton)
        return;
    // Cleared before the callback, so the owner can call Montrer from it and finds no drag under
    // way.
    FEnPeinture = false;
    // CelluleSousPoint writes its result only on success, so a release off the days keeps the last
    // cell reached.
    QPoint cellule = FCourante;
    (void)CelluleSousPoint(AEvenement->position().toPoint(), cellule);
    const std::vector<TPeriodeJours> periodes = FCalendrier.PeriodesRectangle(FOnglet, FDepart, cellule);
    if (SurFinPeinture && !periodes.empty())
        SurFinPeinture(FValeurDepart, periodes);
}

} // namespace orv
