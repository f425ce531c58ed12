#include "app/mondes/listeclasses/ImpressionListeClasses.h"

#include "app/mondes/listeclasses/MondeImpressionPromotionsProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeClasses::TImpressionListeClasses(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeClasseProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionPromotionsProgramme>(std::move(AListe), ACatalogue))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpDiplomeListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("CLASSES"), QStringLiteral("LISTE")},
                                             TypeEnumereListe::ListeImpressionClasse, QStringLiteral("ImpDiplomeListe"));
    TMondeImpressionPromotionsProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(classe, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpDiplomeListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionListeClasses::~TImpressionListeClasses()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDiplomeListe));
}

} // namespace orv
