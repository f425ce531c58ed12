/*
 * Builds the special-states world from the two functions it is given, then registers the dialog's
 * maker over that world.
 */
#include "app/mondes/impression/ImpressionEtatsParticuliers.h"

#include "app/mondes/impression/MondeImpressionEtatsParticuliersProgramme.h"
#include "screens/impression/rapports/FicheImpEtatsParticuliers.h"

#include <utility>

namespace orv {

// FMonde is declared before FInscriptions, so it exists when the maker takes *FMonde and is
// destroyed after the inscriptions.
TImpressionEtatsParticuliers::TImpressionEtatsParticuliers(TRegistreFichesImpression& ARegistre,
                                                           std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                                           std::function<std::vector<uint32_t>()> ACoursChoisis)
    : FMonde(FairePossede<TMondeImpressionEtatsParticuliersProgramme>(std::move(AEmploi), std::move(ACoursChoisis))),
      FInscriptions(ARegistre, NomClasseFicheImpEtatsParticuliers, FabriqueFiche<TFicheImpEtatsParticuliers>(*FMonde))
{
}

// Defaulted here, where the world's type is complete; the header only forward-declares it.
TImpressionEtatsParticuliers::~TImpressionEtatsParticuliers() = default;

} // namespace orv
