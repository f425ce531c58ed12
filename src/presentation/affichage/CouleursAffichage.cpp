/*
 * Resolves system colours with ColorToRGB before converting or contrasting them, so both functions
 * accept clBtnFace-like values.
 */
#include "presentation/affichage/CouleursAffichage.h"

#include "controls/socle/Couleurs.h"

namespace orv {

QColor EnQColor(TColor ACouleur)
{
    return QColorDeCouleur(ColorToRGB(ACouleur));
}

TColor ContrasteDeCouleur(TColor ACouleur)
{
    return CouleurTexteSurFond(ColorToRGB(ACouleur));
}

} // namespace orv
