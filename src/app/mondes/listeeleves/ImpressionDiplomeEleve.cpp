#include "app/mondes/listeeleves/ImpressionDiplomeEleve.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeEleve.h"
#include "screens/impression/listes/FicheImpGroupeEleve.h"

#include <utility>

namespace orv {

TImpressionDiplomeEleve::TImpressionDiplomeEleve(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                                 TFabriqueListesImpression AListes)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionDiplomeEleveProgramme>(AListe, ACatalogue, AListes)),
      FMondeGroupes(FairePossede<TMondeImpressionDiplomeEleveProgramme>(AListe, ACatalogue, AListes, TypeGenreListe::GL_Groupe))
{
    // The catalogue names the dialogs for "CLASSES.LISTEELEVES" and "GROUPES.LISTEELEVES"
    // itself, without a list kind.
    TMondeImpressionDiplomeEleveProgramme* monde = FMonde.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpDiplomeEleve), [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return monde->Disponible() ? FairePossede<TFicheImpDiplomeEleve>(*monde, AProprietaire).release() : nullptr;
    });
    TMondeImpressionDiplomeEleveProgramme* groupes = FMondeGroupes.get();
    FRegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpGroupeEleve), [groupes](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        return groupes->Disponible() ? FairePossede<TFicheImpGroupeEleve>(*groupes, AProprietaire).release() : nullptr;
    });
}

TImpressionDiplomeEleve::~TImpressionDiplomeEleve()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpDiplomeEleve));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpGroupeEleve));
}

} // namespace orv
