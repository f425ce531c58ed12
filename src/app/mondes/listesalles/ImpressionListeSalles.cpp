#include "app/mondes/listesalles/ImpressionListeSalles.h"

#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpSalleListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeSalles::TImpressionListeSalles(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeSalleProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionSallesProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpSalleListe, FabriqueFiche<TFicheImpSalleListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpSalleListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("SALLES"), QStringLiteral("LISTE")},
                                             TypeEnumereListe::ListeImpressionSalle, QStringLiteral("ImpSalleListe"));
}

TImpressionListeSalles::~TImpressionListeSalles() = default;

} // namespace orv
