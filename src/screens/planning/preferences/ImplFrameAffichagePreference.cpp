/*
 * Defines, through the alias, the resize of TImplFrameAffichageParametre, ignoring its first two
 * arguments.
 */
#include "screens/planning/preferences/ImplFrameAffichagePreference.h"

namespace orv {

void TImplFrameAffichagePreference::Redimensionner(uint16_t, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

} // namespace orv
