#include "app/mondes/listecours/ImpressionListeCours.h"

#include "app/mondes/listecours/MondeImpressionCoursProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listecours/FicheImpCoursListe.h"
#include "screens/impression/listecours/FicheImpCoursObligatoire.h"

#include <utility>

namespace orv {

TImpressionListeCours::TImpressionListeCours(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                             std::function<TMondeListeCoursProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionCoursProgramme>(std::move(AListe), std::move(ACatalogue))),
      FInscriptions(ARegistre, NomClasseFicheImpCoursListe, FabriqueFiche<TFicheImpCoursListe>(*FMonde))
{
    FInscriptions.Inscrire(NomClasseFicheImpCoursObligatoire, FabriqueFiche<TFicheImpCoursObligatoire>(*FMonde));
}

TImpressionListeCours::~TImpressionListeCours() = default;

} // namespace orv
