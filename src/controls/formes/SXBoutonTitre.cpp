/*
 * Draws a picture button whose background lightens under the mouse or while pressed or checked;
 * the picture loses its transparent colour once, when it is set, and is fitted to the button at
 * each paint.
 */
#include "controls/formes/SXBoutonTitre.h"

#include <QPainter>

namespace orv {

TSXBoutonTitre::TSXBoutonTitre(QWidget* AParent) : QAbstractButton(AParent)
{
    resize(18, 18);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TSXBoutonTitre::SetImage(const QImage& AImage)
{
    // Magenta is the transparent colour of the program's pictures.
    FImage = AImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < FImage.height(); ++y) {
        // The conversion to ARGB32 is what lets a line be read as QRgb values; the mask leaves
        // alpha out of the comparison.
        auto* ligne = reinterpret_cast<QRgb*>(FImage.scanLine(y));
        for (int x = 0; x < FImage.width(); ++x)
            if ((ligne[x] & 0xFFFFFFu) == 0xFF00FFu)
                ligne[x] = 0;
    }
    update();
}

void TSXBoutonTitre::enterEvent(QEnterEvent* AEvent)
{
    FSurvole = true;
    update();
    QAbstractButton::enterEvent(AEvent);
}

void TSXBoutonTitre::leaveEvent(QEvent* AEvent)
{
    FSurvole = false;
    update();
    QAbstractButton::leaveEvent(AEvent);
}

void TSXBoutonTitre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A disabled button shows no hover, though a checked one stays lit.
    if (isDown() || isChecked() || (FSurvole && isEnabled()))
        p.fillRect(rect(), QColor(255, 255, 255, isDown() || isChecked() ? 90 : 50));
    if (!FImage.isNull()) {
        const QImage image = FImage.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.setOpacity(isEnabled() ? 1.0 : 0.4);
        p.drawImage(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image);
    }
}

} // namespace orv
