/*
 * Makes the world first, then registers under the dialog's class name a maker that refers to it.
 * FMonde must stay declared before FInscriptions: construction follows that order, and destruction
 * reverses it, so the registration goes before the world.
 */
#include "app/mondes/parties/ImpressionDiplomeLiens.h"

#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeLiens.h"

#include <utility>

namespace orv {

TImpressionDiplomeLiens::TImpressionDiplomeLiens(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 TSourcesImpressionParties ASources, TFabriqueListesParties AListes)
    : FMonde(FairePossede<TMondeImpressionDiplomeLiensProgramme>(std::move(ASources), std::move(ACatalogue), std::move(AListes))),
      FInscriptions(ARegistre, NomClasseFicheImpDiplomeLiens, FabriqueFiche<TFicheImpDiplomeLiens>(*FMonde))
{
}

TImpressionDiplomeLiens::~TImpressionDiplomeLiens() = default;

} // namespace orv
