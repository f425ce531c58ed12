#include "app/mondes/listematieres/ImpressionListeMatieres.h"

#include "app/mondes/listematieres/MondeImpressionMatieresProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpMatiereListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeMatieres::TImpressionListeMatieres(TRegistreFichesImpression& ARegistre,
                                                   IPtr<IDefinitionImpressionOV> ACatalogue,
                                                   std::function<TMondeListeMatieresProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionMatieresProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpMatiereListe, FabriqueFiche<TFicheImpMatiereListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpMatiereListe);
    if (ACatalogue)
        for (const QString& onglet : {QStringLiteral("LISTE"), QStringLiteral("CONTRAINTES")})
            ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("MATIERES"), onglet},
                                                 TypeEnumereListe::ListeImpressionMatiere,
                                                 QStringLiteral("ImpListeMatiere"));
}

TImpressionListeMatieres::~TImpressionListeMatieres() = default;

} // namespace orv
