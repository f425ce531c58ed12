#include "app/mondes/apports/ImpressionDiplomeCursus.h"

#include "app/mondes/apports/MondeImpressionDiplomeCursusProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/cursus/FicheImpDiplomeCursus.h"

#include <utility>

namespace orv {

TImpressionDiplomeCursus::TImpressionDiplomeCursus(TRegistreFichesImpression& ARegistre,
                                                   IPtr<IDefinitionImpressionOV> ACatalogue,
                                                   std::function<TMondeApportMatiereProgramme*()> AApports)
    : FMonde(FairePossede<TMondeImpressionDiplomeCursusProgramme>(std::move(AApports), std::move(ACatalogue))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpDiplomeCursus, FabriqueFiche<TFicheImpDiplomeCursus>(*FMonde))
{
}

TImpressionDiplomeCursus::~TImpressionDiplomeCursus() = default;

} // namespace orv
