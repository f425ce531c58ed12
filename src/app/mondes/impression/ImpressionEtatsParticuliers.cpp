#include "app/mondes/impression/ImpressionEtatsParticuliers.h"

#include "app/mondes/impression/MondeImpressionEtatsParticuliersProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/rapports/FicheImpEtatsParticuliers.h"

#include <utility>

namespace orv {

TImpressionEtatsParticuliers::TImpressionEtatsParticuliers(TRegistreFichesImpression& ARegistre,
                                                           std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                                           std::function<std::vector<uint32_t>()> ACoursChoisis)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionEtatsParticuliersProgramme>(std::move(AEmploi), std::move(ACoursChoisis)))
{
    TMondeImpressionEtatsParticuliersProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpEtatsParticuliers),
                          [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              return monde->Disponible() ? FairePossede<TFicheImpEtatsParticuliers>(*monde, AProprietaire).release()
                                                         : nullptr;
                          });
}

TImpressionEtatsParticuliers::~TImpressionEtatsParticuliers()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEtatsParticuliers));
}

} // namespace orv
