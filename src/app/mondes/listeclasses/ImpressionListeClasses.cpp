#include "app/mondes/listeclasses/ImpressionListeClasses.h"

#include "app/mondes/listeclasses/MondeImpressionPromotionsProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeClasses::TImpressionListeClasses(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeClasseProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionPromotionsProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpDiplomeListe, FabriqueFiche<TFicheImpDiplomeListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpDiplomeListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("CLASSES"), QStringLiteral("LISTE")},
                                             TypeEnumereListe::ListeImpressionClasse, QStringLiteral("ImpDiplomeListe"));
}

TImpressionListeClasses::~TImpressionListeClasses() = default;

} // namespace orv
