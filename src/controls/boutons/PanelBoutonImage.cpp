#include "controls/boutons/PanelBoutonImage.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

namespace orv {

QWidget* CreerPanelBoutonImage(QWidget* AParent, const QString& ANom, const QImage& AImage, std::function<void()> AClic)
{
    auto panel = FairePossede<QWidget>(AParent);
    panel->setObjectName(ANom);
    panel->resize(QSize(17, 16));
    auto* bouton = FairePossede<TSXFlatBoutonImage>(panel.get()).release(); // owned by the panel
    // The picture first: the strip sizes the button, the panel's cell then fixes it.
    if (!AImage.isNull())
        bouton->SetGraphic(AImage);
    bouton->setGeometry(1, 0, 15, 15);
    bouton->OnClick = std::move(AClic);
    panel->hide();
    return panel.release(); // owned by AParent
}

} // namespace orv
