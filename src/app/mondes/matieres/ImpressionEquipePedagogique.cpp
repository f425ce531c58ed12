#include "app/mondes/matieres/ImpressionEquipePedagogique.h"

#include "app/mondes/matieres/MondeImpressionEquipePedagogiqueProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpEquipePedagogique.h"

#include <utility>

namespace orv {

TImpressionEquipePedagogique::TImpressionEquipePedagogique(TRegistreFichesImpression& ARegistre,
                                                           IPtr<IDefinitionImpressionOV> ACatalogue,
                                                           std::function<TMondeMatieresProgramme*()> AMatieres)
    : FMonde(FairePossede<TMondeImpressionEquipePedagogiqueProgramme>(std::move(AMatieres), std::move(ACatalogue))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpEquipePedagogique, FabriqueFiche<TFicheImpEquipePedagogique>(*FMonde))
{
}

TImpressionEquipePedagogique::~TImpressionEquipePedagogique() = default;

} // namespace orv
