/*
 * Paints one preview page in layers: background, paper, the page's drawing, then the optional
 * frames. Placer fixes the geometry, the setters store a value, and each of them requests a
 * repaint, in which the Page callback supplies what to draw.
 */
#include "screens/impression/apercu/PageApercu.h"

#include "printing/plateforme/PageEnregistree.h"

#include <QPaintEvent>
#include <QPainter>

namespace orv {

namespace {

// The picture reaches 10 pixels beyond the paper's right and bottom edges.
constexpr int KBordImage = 10;

} // namespace

TPageApercu::TPageApercu(QWidget* AParent) : QWidget(AParent), FFond(Qt::lightGray), FPapier(Qt::white)
{
    // Qt then no longer erases the widget before painting, so paintEvent has to cover it whole;
    // its first fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageApercu::Placer(const QRect& ARectPage, const QRect& ARectPapier)
{
    FRectPage = ARectPage;
    FRectPapier = ARectPapier;
    // QRect::right() is the last pixel inside, hence the 1: paper from x = 10 and 200 wide has
    // right() 209, and the picture is 220 wide.
    resize(ARectPapier.right() + 1 + KBordImage, ARectPapier.bottom() + 1 + KBordImage);
    update();
}

void TPageApercu::SetCadres(bool AValeur)
{
    FCadres = AValeur;
    update();
}

void TPageApercu::SetCouleurs(const QColor& AFond, const QColor& APapier)
{
    FFond = AFond;
    FPapier = APapier;
    update();
}

void TPageApercu::paintEvent(QPaintEvent* AEvent)
{
    QPainter peintre(this);
    peintre.setClipRegion(AEvent->region());
    peintre.fillRect(rect(), FFond);
    peintre.fillRect(FRectPapier, FPapier);
    const TPageEnregistree* page = Page ? Page() : nullptr;
    if (page && !page->Taille().isEmpty() && !FRectPage.isEmpty()) {
        peintre.save();
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setRenderHint(QPainter::TextAntialiasing);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.translate(FRectPage.topLeft());
        // Intersecting keeps the event's region set above in force; the default would replace it.
        peintre.setClipRect(QRect(QPoint(0, 0), FRectPage.size()), Qt::IntersectClip);
        page->Rejouer(peintre, double(FRectPage.width()) / page->Taille().width());
        peintre.restore();
    }
    if (FCadres) {
        peintre.setBrush(Qt::NoBrush);
        peintre.setPen(QColor(0xC0, 0xC0, 0xC0));
        // A one-pixel outline reaches one pixel past the rectangle's size, so 1 is taken off to
        // keep it inside.
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
        peintre.setPen(Qt::black);
        peintre.drawRect(FRectPage.adjusted(0, 0, -1, -1));
    }
}

} // namespace orv
