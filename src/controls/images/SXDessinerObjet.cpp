/*
 * Draws either through a painter or straight into an image's pixels. DoTrans rebuilds what the
 * parent shows beneath a control, DrawGradient lays two-colour gradients end to end, and
 * DessinerHachures sets pixels one by one. The routines keep no state between calls.
 */
#include "controls/images/SXDessinerObjet.h"

#include "controls/socle/Couleurs.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace orv {

void TSXDessinerObjet::DoTrans(QPainter& APeintre, const QWidget& AControle, bool APaint)
{
    QWidget* parent = AControle.parentWidget();
    if (!parent)
        return;
    const QRect sous = AControle.geometry().intersected(parent->rect());
    APeintre.save();
    // Shifted this way, the painter takes parent coordinates, in which both sous and the clip are
    // expressed.
    APeintre.translate(-AControle.x(), -AControle.y());
    APeintre.setClipRect(parent->rect(), Qt::IntersectClip);
    APeintre.fillRect(sous, parent->palette().brush(parent->backgroundRole()));
    APeintre.restore();
    // The shift is undone by now, so the offset is relative to the control: one at (-5, 10) gives
    // a sous starting at (0, 10) and an offset of (5, 0).
    if (APaint && !sous.isEmpty())
        parent->render(&APeintre, sous.topLeft() - AControle.pos(), QRegion(sous), QWidget::DrawWindowBackground);
}

void TSXDessinerObjet::DrawGradient(QPainter& APeintre, const QRect& ARect, const QList<int32_t>& ACouleurs,
                                    bool AHorizontal)
{
    const qsizetype n = ACouleurs.size() - 1;
    if (n < 1 || ARect.width() <= 0 || ARect.height() <= 0)
        return;
    const double etendue = AHorizontal ? ARect.width() : ARect.height();
    // Neighbouring bands round the same vertex, so they meet without gap or overlap: a width of
    // 100 with four colours gives 0, 33, 67 and 100.
    const auto sommet = [&](qsizetype i) { return int(std::nearbyint(etendue / double(n) * double(i))); };
    for (qsizetype i = 0; i < n; ++i) {
        const int debut = sommet(i);
        const int fin = sommet(i + 1);
        const QRect bande = AHorizontal ? QRect(debut, 0, fin - debut, ARect.height())
                                        : QRect(0, debut, ARect.width(), fin - debut);
        QLinearGradient degrade(bande.topLeft(), AHorizontal ? QPointF(fin, 0) : QPointF(0, fin));
        degrade.setColorAt(0, QColorDeCouleur(CouleurVersRGB(ACouleurs[i])));
        degrade.setColorAt(1, QColorDeCouleur(CouleurVersRGB(ACouleurs[i + 1])));
        APeintre.fillRect(bande, degrade);
    }
}

void TSXDessinerObjet::DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur,
                                        int32_t ACouleur)
{
    // Two zero lengths would keep the inner while loop toggling forever.
    if (ABitmap.isNull() || AEspacement < 0 || AEpaisseur < 0 || AEspacement + AEpaisseur == 0)
        return;
    const QRgb couleur = QColorDeCouleur(CouleurVersRGB(ACouleur)).rgb();
    const QRect visible = ARect.intersected(ABitmap.rect());
    const auto remplir = [&](int x, int y) {
        if (visible.contains(x, y))
            ABitmap.setPixel(x, y, couleur);
    };
    for (int y = ARect.top(); y <= ARect.bottom(); ++y) {
        if (y < visible.top() || y > visible.bottom())
            continue;
        // Counted from ARect rather than from the visible part, so clipping does not shift the
        // pattern. With a spacing of 3, k runs 1, 2, 3, 0, then repeats.
        const int k = (y - ARect.top() + 1) % (AEspacement + 1);
        int x = ARect.left();
        for (; x < ARect.left() + k && x <= ARect.right(); ++x)
            remplir(x, y);
        bool plein = false;
        int reste = AEpaisseur;
        for (; x <= ARect.right(); ++x) {
            // A loop rather than a single test, so that a run of length zero is passed over at
            // once.
            while (reste == 0) {
                plein = !plein;
                reste = plein ? AEspacement : AEpaisseur;
            }
            if (plein)
                remplir(x, y);
            --reste;
        }
    }
}

} // namespace orv
