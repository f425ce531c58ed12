/*
 * Builds the world of the modules print dialog and registers the dialog's maker over it.
 */
#include "app/mondes/modules/ImpressionModules.h"

#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpModule.h"

#include <utility>

namespace orv {

// FInscriptions keeps a maker bound to *FMonde, so FMonde must stay declared first: it is then
// built before the registration and destroyed after it.
TImpressionModules::TImpressionModules(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                       std::function<TMondeListeModulesProgramme*()> AModules,
                                       TFabriqueListesModules AListes)
    : FMonde(FairePossede<TMondeImpressionModulesProgramme>(std::move(AModules), std::move(ACatalogue), std::move(AListes))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpModule, FabriqueFiche<TFicheImpModule>(*FMonde))
{
}

TImpressionModules::~TImpressionModules() = default;

} // namespace orv
