#include "app/mondes/listeparents/ImpressionListeParents.h"

#include "app/mondes/listeparents/MondeImpressionParentsProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpParentListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeParents::TImpressionListeParents(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeParentsProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionParentsProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpParentListe, FabriqueFiche<TFicheImpParentListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpParentListe);
    if (ACatalogue)
        ACatalogue->AjouterImpression(classe, {QStringLiteral("PARENTS"), QStringLiteral("PARENTS")},
                                      QStringLiteral("ImpParentListe"));
}

TImpressionListeParents::~TImpressionListeParents() = default;

} // namespace orv
