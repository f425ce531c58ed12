/*
 * Keeps a label's text inside its margins: paintEvent replaces QLabel's own drawing, cuts the
 * contents rectangle down through RectangleTexte, and has the style draw the text clipped to it.
 */
#include "controls/mobilier/SXLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace orv {

void TSXMarges::Changer(int& AChamp, int AValeur)
{
    AChamp = AValeur;
    if (FOwner)
        FOwner->update();
}

TSXCustomLabel::TSXCustomLabel(QWidget* AParent) : QLabel(AParent), FMarges(this) {}

QRect TSXCustomLabel::RectangleTexte(const QRect& ARect, bool AMesure) const
{
    if (AMesure)
        return ARect;
    QRect r = ARect;
    r.setTop(std::max(ARect.top(), FMarges.Top()));
    // QRect's bottom is inclusive, hence the - 1: a height of 20 with a margin of 3 makes row 16
    // the last one.
    r.setBottom(std::min(ARect.bottom(), height() - FMarges.Bottom() - 1));
    r.setLeft(std::max(ARect.left(), FMarges.Left()));
    r.setRight(std::min(ARect.right(), width() - FMarges.Right() - 1));
    return r;
}

void TSXCustomLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (autoFillBackground())
        p.fillRect(rect(), palette().color(backgroundRole()));
    const QRect r = RectangleTexte(contentsRect(), false);
    // Margins that leave no room end the paint with the background alone.
    if (r.isEmpty())
        return;
    int drapeaux = int(alignment());
    if (wordWrap())
        drapeaux |= Qt::TextWordWrap;
    p.setClipRect(r);
    style()->drawItemText(&p, r, drapeaux, palette(), isEnabled(), text(), foregroundRole());
}

} // namespace orv
