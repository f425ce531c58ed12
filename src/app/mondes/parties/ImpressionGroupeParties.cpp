#include "app/mondes/parties/ImpressionGroupeParties.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpGroupeParties.h"

#include <utility>

namespace orv {

TImpressionGroupeParties::TImpressionGroupeParties(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                   TSourcesImpressionParties ASources, TFabriqueListesParties AListes)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionGroupePartiesProgramme>(std::move(ASources), std::move(ACatalogue), std::move(AListes)))
{
    TMondeImpressionGroupePartiesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpGroupeParties),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpGroupeParties>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
}

TImpressionGroupeParties::~TImpressionGroupeParties()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpGroupeParties));
}

} // namespace orv
