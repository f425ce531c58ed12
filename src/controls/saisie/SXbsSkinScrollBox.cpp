/*
 * Gives the scroll area the skin's CouleurLight as window colour whenever ChangeSkinData runs;
 * without skin data the current palette stays.
 */
#include "controls/saisie/SXbsSkinScrollBox.h"

#include "controls/socle/Couleurs.h"

#include <QPalette>

namespace orv {

TSXbsSkinScrollBox::TSXbsSkinScrollBox(QWidget* AParent) : TControleSkinPack<QScrollArea>(QStringLiteral("scrollbox"), AParent)
{
}

void TSXbsSkinScrollBox::ChangeSkinData()
{
    if (SkinData() == nullptr)
        return;
    const QColor couleur = QColorDeCouleur(SkinData()->SkinJeuxCouleurs().CouleurLight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur);
    setPalette(palette);
    setAutoFillBackground(true);
    // The viewport is a widget of its own covering the scrolled area, so it needs the palette too.
    if (QWidget* contenu = viewport()) {
        contenu->setPalette(palette);
        contenu->setAutoFillBackground(true);
    }
}

} // namespace orv
