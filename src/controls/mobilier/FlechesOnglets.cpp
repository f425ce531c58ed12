/*
 * Draws two arrow cells and reports clicks on them, without scrolling anything itself. Definir
 * sets the position and its maximum, from which PeutReculer and PeutAvancer decide both the colour
 * of an arrow and whether a click on it reaches SurCliquer. The colours are read at each paint
 * through a pointer to an object that its owner must keep alive.
 */
#include "controls/mobilier/FlechesOnglets.h"

#include "controls/mobilier/PeintureOnglet.h"
#include "controls/socle/Couleurs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace orv {

TFlechesOnglets::TFlechesOnglets(QWidget* AParent) : QWidget(AParent) {}

void TFlechesOnglets::Definir(int APosition, int AMaximum)
{
    // The maximum is settled first, since std::clamp needs an upper bound not below the lower one.
    // Definir(5, 3) gives position 3; a negative maximum gives 0 for both, and neither arrow is
    // usable.
    FMaximum = std::max(0, AMaximum);
    FPosition = std::clamp(APosition, 0, FMaximum);
    update();
}

void TFlechesOnglets::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const TCouleursOnglets couleurs = FCouleurs ? *FCouleurs : TCouleursOnglets();
    const int32_t fond = couleurs.AvecSkin ? couleurs.Fond : CouleurVersRGB(CouleurSysteme | 15);
    // The tabs' own colours: a usable arrow as a selected tab, a spent one as a tab under the pointer.
    const int32_t actif = CouleurFondOnglet(couleurs, {false, true, true, true});
    const int32_t inactif = CouleurFondOnglet(couleurs, {true, false, false, true});
    p.fillRect(rect(), QColorDeCouleur(fond));
    const int l = width() / 2;
    const int h = height();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int sens : {-1, 1}) {
        // With an odd width the middle column belongs to neither cell: 33 gives cells of 16
        // starting at 0 and 17.
        const QRect cellule = sens < 0 ? QRect(0, 0, l, h) : QRect(width() - l, 0, l, h);
        const bool possible = sens < 0 ? PeutReculer() : PeutAvancer();
        p.setPen(QColorDeCouleur(possible ? actif : inactif));
        // An outline drawn by drawRect reaches one pixel beyond the rectangle's width and height,
        // hence the -1.
        p.drawRect(cellule.adjusted(0, 0, -1, -1));
        // A triangle a third of the cell high, pointing the way it goes.
        const int t = std::max(2, h / 3);
        const QPoint c = cellule.center();
        QPolygon triangle;
        if (sens < 0)
            triangle << QPoint(c.x() - t / 2, c.y()) << QPoint(c.x() + t / 2, c.y() - t) << QPoint(c.x() + t / 2, c.y() + t);
        else
            triangle << QPoint(c.x() + t / 2, c.y()) << QPoint(c.x() - t / 2, c.y() - t) << QPoint(c.x() - t / 2, c.y() + t);
        p.setBrush(QColorDeCouleur(possible ? actif : inactif));
        p.drawPolygon(triangle);
    }
}

void TFlechesOnglets::mousePressEvent(QMouseEvent* AEvenement)
{
    if (AEvenement->button() != Qt::LeftButton)
        return;
    const int sens = AEvenement->position().x() < width() / 2 ? -1 : 1;
    if ((sens < 0 ? PeutReculer() : PeutAvancer()) && SurCliquer)
        SurCliquer(sens);
}

} // namespace orv
