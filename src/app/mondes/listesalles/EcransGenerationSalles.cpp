/*
 * Builds the room-group screen's family by pairing the screen class with a maker of its world; the
 * sources are moved into that maker, which needs them whenever it makes a world.
 */
#include "app/mondes/listesalles/EcransGenerationSalles.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/listes/salles/generation/FicheGeneration.h"

namespace orv {

Possede<TMondeDeBase<TMondeGenerationSallesProgramme>> CreerEcransGenerationSalles(TRegistreClassesCadres& ARegistre,
                                                                                   TSourcesGenerationSalles ASources)
{
    return FairePossede<TEcransMonde<TMondeGenerationSallesProgramme, TFicheGeneration>>(
        ARegistre, ecrans::FabriqueMonde<TMondeGenerationSallesProgramme>(std::move(ASources)));
}

} // namespace orv
