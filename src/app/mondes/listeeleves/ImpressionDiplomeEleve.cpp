#include "app/mondes/listeeleves/ImpressionDiplomeEleve.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeEleve.h"

#include <utility>

namespace orv {

TImpressionDiplomeEleve::TImpressionDiplomeEleve(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                                 TFabriqueListesImpression AListes)
    : FRegistre(ARegistre),
      FMonde(FairePossede<TMondeImpressionDiplomeEleveProgramme>(std::move(AListe), ACatalogue, std::move(AListes)))
{
    // The catalogue names the dialog for "CLASSES.LISTEELEVES" itself, without a list kind: the
    // columns are those of the students list print.
    TMondeImpressionDiplomeEleveProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpDiplomeEleve), [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpDiplomeEleve>(*monde, AProprietaire).release() : nullptr;
    });
}

TImpressionDiplomeEleve::~TImpressionDiplomeEleve()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDiplomeEleve));
}

} // namespace orv
