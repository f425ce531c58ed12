/*
 * Joins the print dialog's world to its maker in the registry. The world takes the getters for the
 * base and the settings, so it can look them up later instead of holding them, and the maker is
 * built over that world.
 */
#include "app/mondes/occupation/ImpressionOccupationMatiere.h"

#include "app/mondes/occupation/MondeImpressionOccupationMatiereProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpOccupationMatiere.h"

#include <utility>

namespace orv {

TImpressionOccupationMatiere::TImpressionOccupationMatiere(TRegistreFichesImpression& ARegistre,
                                                           IPtr<IDefinitionImpressionOV> ACatalogue,
                                                           std::function<TBaseXiOV*()> ABase,
                                                           std::function<TParametresUtilisateur*()> AParametres)
    : FMonde(FairePossede<TMondeImpressionOccupationMatiereProgramme>(std::move(ABase), std::move(AParametres),
                                                                      std::move(ACatalogue))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpOccupationMatiere, FabriqueFiche<TFicheImpOccupationMatiere>(*FMonde))
{
}

// Defined here because the header only declares the world's class. The registrations, declared
// last, are withdrawn before the world is freed.
TImpressionOccupationMatiere::~TImpressionOccupationMatiere() = default;

} // namespace orv
