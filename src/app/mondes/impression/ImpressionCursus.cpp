#include "app/mondes/impression/ImpressionCursus.h"

#include "app/mondes/impression/MondeImpressionCursusProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/cursus/FicheImpCursus.h"

#include <utility>

namespace orv {

TImpressionCursus::TImpressionCursus(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                     std::function<TMondeListeCursusProgramme*()> ACursus)
    : FMonde(FairePossede<TMondeImpressionCursusProgramme>(std::move(ACursus), std::move(ACatalogue))),
      // The catalogue's own entry names the dialog's class.
      FInscriptions(ARegistre, NomClasseFicheImpCursus, FabriqueFiche<TFicheImpCursus>(*FMonde))
{
}

TImpressionCursus::~TImpressionCursus() = default;

} // namespace orv
