/*
 * Keeps a slider horizontal and 17 pixels high, with the skin's light colour as its background.
 */
#include "controls/boutons/SXbsSkinSlider.h"

#include "controls/socle/Couleurs.h"

namespace orv {

TSXbsSkinSlider::TSXbsSkinSlider(QWidget* AParent) : TControleSkinPack<QSlider>(QStringLiteral("slider"), AParent)
{
    setOrientation(Qt::Horizontal);
    resize(width(), 17);
}

void TSXbsSkinSlider::ChangeSkinData()
{
    if (!SkinData())
        return;
    Enregistrement();
    QPalette p = palette();
    p.setColor(QPalette::Window, QColorDeCouleur(SkinData()->SkinJeuxCouleurs().CouleurLight));
    setPalette(p);
    // Qt fills a plain widget with its Window colour only when this is on.
    setAutoFillBackground(true);
}

} // namespace orv
