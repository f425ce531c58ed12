#include "controls/composants/ImagesNoeud.h"

#include "controls/composants/SXSkinDataNoeud.h"

#include <QPainter>
#include <QPixmap>

namespace orv {

namespace {

constexpr int KCoteImage = 11;

QPixmap Dessiner(TypeControlNoeud AType, bool ACoche, bool AValide, bool AEnfonce)
{
    QPixmap image(KCoteImage, KCoteImage);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    const QColor trait = AValide ? QColor(40, 70, 120) : QColor(160, 160, 160);
    const QColor fond = !AValide ? QColor(235, 235, 235) : (AEnfonce ? QColor(200, 215, 235) : Qt::white);
    peintre.setPen(trait);
    peintre.setBrush(fond);
    if (AType == TypeControlNoeud::cLibelle) {
        // A small open folder sign.
        peintre.setBrush(QColor(235, 200, 90));
        peintre.drawRect(1, 3, 9, 6);
        peintre.drawLine(1, 2, 4, 2);
        return image;
    }
    if (AType == TypeControlNoeud::cRadioBouton) {
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.drawEllipse(QRectF(0.5, 0.5, KCoteImage - 1, KCoteImage - 1));
        if (ACoche) {
            peintre.setBrush(trait);
            peintre.drawEllipse(QRectF(3, 3, 5, 5));
        }
        return image;
    }
    peintre.drawRect(0, 0, KCoteImage - 1, KCoteImage - 1);
    if (ACoche) {
        peintre.setPen(QPen(trait, 2));
        peintre.drawLine(2, 5, 4, 8);
        peintre.drawLine(4, 8, 8, 2);
    }
    return image;
}

} // namespace

QIcon ImageNoeud(TypeControlNoeud AType, bool ACoche, bool AValide, bool AEnfonce)
{
    return QIcon(Dessiner(AType, ACoche, AValide, AEnfonce));
}

} // namespace orv
