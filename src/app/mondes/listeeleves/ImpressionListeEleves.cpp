#include "app/mondes/listeeleves/ImpressionListeEleves.h"

#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpEleveListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeEleves::TImpressionListeEleves(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                               std::function<TMondeFicheListeEtudiantsProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionElevesProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpEleveListe, FabriqueFiche<TFicheImpEleveListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpEleveListe);
    if (ACatalogue)
        for (const char* affichage : {"LISTE", "COMPOSANTE"})
            ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("ETUDIANTS"), QString::fromLatin1(affichage)},
                                                 TypeEnumereListe::ListeImpressionEleve, QStringLiteral("ImpEleveListe"));
}

TImpressionListeEleves::~TImpressionListeEleves() = default;

} // namespace orv
