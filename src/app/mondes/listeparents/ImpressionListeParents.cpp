#include "app/mondes/listeparents/ImpressionListeParents.h"

#include "app/mondes/listeparents/MondeImpressionParentsProgramme.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpParentListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeParents::TImpressionListeParents(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeParentsProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionParentsProgramme>(std::move(AListe), ACatalogue))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpParentListe);
    if (ACatalogue)
        ACatalogue->AjouterImpression(classe, {QStringLiteral("PARENTS"), QStringLiteral("PARENTS")},
                                      QStringLiteral("ImpParentListe"));
    TMondeImpressionParentsProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(classe, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpParentListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionListeParents::~TImpressionListeParents()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpParentListe));
}

} // namespace orv
