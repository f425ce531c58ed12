#include "app/mondes/parties/ImpressionDiplomeLiens.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeLiens.h"

#include <utility>

namespace orv {

TImpressionDiplomeLiens::TImpressionDiplomeLiens(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 TSourcesImpressionParties ASources, TFabriqueListesParties AListes)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionDiplomeLiensProgramme>(std::move(ASources), std::move(ACatalogue), std::move(AListes)))
{
    TMondeImpressionDiplomeLiensProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpDiplomeLiens),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpDiplomeLiens>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
}

TImpressionDiplomeLiens::~TImpressionDiplomeLiens()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDiplomeLiens));
}

} // namespace orv
