#include "display/composition/CompositionAffichage.h"

namespace orv {

uint16_t TCompositionAffichage::CalculerIndicesTaille(int ALargeur, int AHauteur)
{
    const int largeur = DonnerIndiceTaille(SeuilsLargeur(), ALargeur);
    const int hauteur = DonnerIndiceTaille(SeuilsHauteur(), AHauteur);
    return uint16_t(largeur | (hauteur << 8));
}

} // namespace orv
