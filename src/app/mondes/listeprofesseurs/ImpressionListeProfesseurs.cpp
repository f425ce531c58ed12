#include "app/mondes/listeprofesseurs/ImpressionListeProfesseurs.h"

#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpEnseignantListe.h"

#include <QStringList>

#include <utility>

namespace orv {

TImpressionListeProfesseurs::TImpressionListeProfesseurs(TRegistreFichesImpression& ARegistre,
                                                 IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeListeProfesseurProgramme*()> AListe)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionProfesseursProgramme>(std::move(AListe), ACatalogue))
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpEnseignantListe);
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")},
                                             TypeEnumereListe::ListeImpressionProf, QStringLiteral("ImpEnseignantListe"));
    TMondeImpressionProfesseursProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(classe, [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpEnseignantListe>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionListeProfesseurs::~TImpressionListeProfesseurs()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEnseignantListe));
}

} // namespace orv
