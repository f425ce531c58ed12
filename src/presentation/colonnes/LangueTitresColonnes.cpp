/*
 * Forwards a language change to the catalogue, ignoring the module handle; without a catalogue,
 * nothing happens.
 */
#include "presentation/colonnes/LangueTitresColonnes.h"

#include "presentation/colonnes/CatalogueColonnes.h"

namespace orv {

void TLangueTitresColonnes::EffectuerChangementDeLangue(HMODULE)
{
    if (FCatalogue)
        FCatalogue->InitialiserTitresColonnes();
}

} // namespace orv
