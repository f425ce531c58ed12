/*
 * Holds one process-wide light colour, which keeps its default until a setter call replaces it.
 */
#include "controls/socle/Skin.h"

namespace orv {

namespace {
int32_t GCouleurClaireSkin = CouleurClaireSkinParDefaut;
}

int32_t CouleurClaireSkinCourant()
{
    return GCouleurClaireSkin;
}

void DefinirCouleurClaireSkinCourant(int32_t ACouleur)
{
    GCouleurClaireSkin = ACouleur;
}

} // namespace orv
