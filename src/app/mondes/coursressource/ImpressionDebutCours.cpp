/*
 * Joins the course-start print world to the registry of dialogs: the world is built from lookups
 * that run at call time, and the registered maker is given that world.
 */
#include "app/mondes/coursressource/ImpressionDebutCours.h"

#include "app/mondes/coursressource/EcransCoursRessource.h"
#include "app/mondes/coursressource/MondeImpDebutCoursProgramme.h"
#include "screens/impression/coursderessource/FicheImpDebutCours.h"

#include <QString>

#include <utility>

namespace orv {

// FMonde is declared before FInscriptions and so is built first, which the maker needs because it
// takes *FMonde. Destruction runs the other way, so the registrations go before the world.
TImpressionDebutCours::TImpressionDebutCours(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                             TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille,
                                             std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : FMonde(FairePossede<TMondeImpDebutCoursProgramme>(
          [famille = &AFamille]() -> TMondeDebutCours* {
              TMondeCoursRessourceDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
              return monde ? monde->Debut() : nullptr;
          },
          std::move(AEmploi), std::move(ACatalogue))),
      FInscriptions(ARegistre, NomClasseFicheImpDebutCours, FabriqueFiche<TFicheImpDebutCours>(*FMonde))
{
}

TImpressionDebutCours::~TImpressionDebutCours() = default;

} // namespace orv
