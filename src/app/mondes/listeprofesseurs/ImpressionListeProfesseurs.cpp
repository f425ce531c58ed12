#include "app/mondes/listeprofesseurs/ImpressionListeProfesseurs.h"

#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpEnseignantListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeProfesseurs::TImpressionListeProfesseurs(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeProfesseurProgramme*()> AListe)
    : FMonde(FairePossede<TMondeImpressionProfesseursProgramme>(std::move(AListe), ACatalogue)),
      FInscriptions(ARegistre, NomClasseFicheImpEnseignantListe, FabriqueFiche<TFicheImpEnseignantListe>(*FMonde))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpEnseignantListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")},
                                             TypeEnumereListe::ListeImpressionProf, QStringLiteral("ImpEnseignantListe"));
}

TImpressionListeProfesseurs::~TImpressionListeProfesseurs() = default;

} // namespace orv
