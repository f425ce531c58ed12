/*
 * Stores a colour for the state asked for, then requests a repaint of the owning widget, when
 * there is one.
 */
#include "controls/formes/SXCouleurActive.h"

#include "controls/skin/JeuxCouleurs.h"

#include <QWidget>

namespace orv {

TSXCouleurActive::TSXCouleurActive(QWidget* AParent)
    : FParent(AParent), FCouleurInactive(JeuxCouleursGris().CouleurMoyen1)
{
}

void TSXCouleurActive::SetCouleur(bool AActive, int32_t ACouleur)
{
    (AActive ? FCouleurActive : FCouleurInactive) = ACouleur;
    if (FParent)
        FParent->update();
}

} // namespace orv
