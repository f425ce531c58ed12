#include "app/mondes/matieres/ImpressionMatierePerso.h"

#include "app/mondes/matieres/MondeImpressionMatierePersoProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpMatierePerso.h"

#include <utility>

namespace orv {

TImpressionMatierePerso::TImpressionMatierePerso(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeMatieresProgramme*()> AMatieres)
    : FMonde(FairePossede<TMondeImpressionMatierePersoProgramme>(std::move(AMatieres), std::move(ACatalogue))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpMatierePerso, FabriqueFiche<TFicheImpMatierePerso>(*FMonde))
{
}

TImpressionMatierePerso::~TImpressionMatierePerso() = default;

} // namespace orv
