#include "app/mondes/listeeleves/ImpressionListeEleves.h"

#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpEleveListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeEleves::TImpressionListeEleves(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                               std::function<TMondeFicheListeEtudiantsProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionElevesProgramme>(std::move(AListe), ACatalogue))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpEleveListe);
    if (ACatalogue)
        for (const char* affichage : {"LISTE", "COMPOSANTE"})
            ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("ETUDIANTS"), QString::fromLatin1(affichage)},
                                                 TypeEnumereListe::ListeImpressionEleve, QStringLiteral("ImpEleveListe"));
    TMondeImpressionElevesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(classe, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpEleveListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionListeEleves::~TImpressionListeEleves()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEleveListe));
}

} // namespace orv
