/*
 * Sets a page's geometry straight from the rectangle, ignoring indices and needed size.
 */
#include "display/cadres/ImplFrameAffichageParametre.h"

namespace orv {

void TImplFrameAffichageParametre::Redimensionner(uint16_t, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

} // namespace orv
