#include "app/mondes/modules/ImpressionModules.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/rapports/FicheImpModule.h"

#include <utility>

namespace orv {

TImpressionModules::TImpressionModules(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                       std::function<TMondeListeModulesProgramme*()> AModules,
                                       TFabriqueListesModules AListes)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionModulesProgramme>(std::move(AModules), std::move(ACatalogue), std::move(AListes)))
{
    TMondeImpressionModulesProgramme* monde = FMonde.get();
    // The catalogue's own entry names the dialog's class.
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpModule),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpModule>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
}

TImpressionModules::~TImpressionModules()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpModule));
}

} // namespace orv
