#include "app/mondes/matieres/ImpressionMatierePerso.h"

#include "app/mondes/matieres/MondeImpressionMatierePersoProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpMatierePerso.h"

#include <utility>

namespace orv {

TImpressionMatierePerso::TImpressionMatierePerso(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeMatieresProgramme*()> AMatieres)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionMatierePersoProgramme>(std::move(AMatieres), std::move(ACatalogue)))
{
    TMondeImpressionMatierePersoProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpMatierePerso),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible()
                                         ? FairePossede<TFicheImpMatierePerso>(*monde, AProprietaire).release()
                                         : nullptr;
                          });
}

TImpressionMatierePerso::~TImpressionMatierePerso()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpMatierePerso));
}

} // namespace orv
