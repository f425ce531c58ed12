/*
 * Paints the parent's background into a pixmap and copies it into the panel; when not transparent,
 * or without a parent, it paints as an ordinary skinned panel.
 */
#include "controls/mobilier/SXSkinPanelTransparent.h"

#include <QPainter>

namespace orv {

TSXSkinPanelTransparent::TSXSkinPanelTransparent(QWidget* AParent) : TSXSkinPanel(AParent) {}

void TSXSkinPanelTransparent::SetTransparent(bool AValeur)
{
    if (AValeur == FTransparent)
        return;
    FTransparent = AValeur;
    update();
}

void TSXSkinPanelTransparent::paintEvent(QPaintEvent* AEvenement)
{
    if (!FTransparent || !parentWidget()) {
        TSXSkinPanel::paintEvent(AEvenement);
        return;
    }
    // The parent paints the part of itself the panel covers; the children are the panel's.
    QPainter p(this);
    QWidget* parent = parentWidget();
    const QRect zone = geometry();
    QPixmap fond(zone.size());
    // A new pixmap's content is undefined, so whatever the parent leaves unpainted gets its
    // background colour.
    fond.fill(parent->palette().color(parent->backgroundRole()));
    // Without DrawChildren the parent's children stay out, this panel among them, which would
    // otherwise be rendered again from its own paint. A panel at (20, 30) in the parent lands at
    // the pixmap's origin.
    parent->render(&fond, QPoint(), QRegion(zone), QWidget::DrawWindowBackground);
    p.drawPixmap(0, 0, fond);
    if (OnPaint)
        OnPaint(*this);
}

} // namespace orv
