/*
 * Builds the world that answers the print, then registers a dialog maker bound to that world by
 * reference. The order of the two members matters: FInscriptions is made from *FMonde and, being
 * declared last, is destroyed while the world still exists.
 */
#include "app/mondes/parties/ImpressionGroupeParties.h"

#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpGroupeParties.h"

#include <utility>

namespace orv {

TImpressionGroupeParties::TImpressionGroupeParties(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                   TSourcesImpressionParties ASources, TFabriqueListesParties AListes)
    : FMonde(FairePossede<TMondeImpressionGroupePartiesProgramme>(std::move(ASources), std::move(ACatalogue), std::move(AListes))),
      FInscriptions(ARegistre, NomClasseFicheImpGroupeParties, FabriqueFiche<TFicheImpGroupeParties>(*FMonde))
{
}

TImpressionGroupeParties::~TImpressionGroupeParties() = default;

} // namespace orv
