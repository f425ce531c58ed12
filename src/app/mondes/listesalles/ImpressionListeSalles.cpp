#include "app/mondes/listesalles/ImpressionListeSalles.h"

#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpSalleListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeSalles::TImpressionListeSalles(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeSalleProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionSallesProgramme>(std::move(AListe), ACatalogue))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpSalleListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("SALLES"), QStringLiteral("LISTE")},
                                             TypeEnumereListe::ListeImpressionSalle, QStringLiteral("ImpSalleListe"));
    TMondeImpressionSallesProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(classe, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpSalleListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionListeSalles::~TImpressionListeSalles()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpSalleListe));
}

} // namespace orv
