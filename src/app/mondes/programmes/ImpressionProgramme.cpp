#include "app/mondes/programmes/ImpressionProgramme.h"

#include "app/mondes/programmes/MondeImpressionProgrammeProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpProgramme.h"

#include <utility>

namespace orv {

TImpressionProgramme::TImpressionProgramme(TRegistreFichesImpression& ARegistre,
                                           IPtr<IDefinitionImpressionOV> ACatalogue,
                                           std::function<TMondeProgrammesProgramme*()> AProgrammes)
    : FMonde(FairePossede<TMondeImpressionProgrammeProgramme>(std::move(AProgrammes), std::move(ACatalogue))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpProgramme, FabriqueFiche<TFicheImpProgramme>(*FMonde))
{
}

TImpressionProgramme::~TImpressionProgramme() = default;

} // namespace orv
