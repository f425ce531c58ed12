/*
 * Registers the makers of two print dialogs, one for promotions and one for groups, each bound to
 * a world of its own. Both worlds are built from the same list supplier, catalogue and print
 * lists.
 */
#include "app/mondes/listeeleves/ImpressionDiplomeEleve.h"

#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/listes/FicheImpDiplomeEleve.h"
#include "screens/impression/listes/FicheImpGroupeEleve.h"

#include <utility>

namespace orv {

// Members are built in declaration order, so both worlds exist before a maker is given a reference
// to one. Destruction runs in reverse, so FInscriptions goes before the worlds.
TImpressionDiplomeEleve::TImpressionDiplomeEleve(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                                 std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                                 TFabriqueListesImpression AListes)
    : FMonde(FairePossede<TMondeImpressionDiplomeEleveProgramme>(AListe, ACatalogue, AListes)),
      FMondeGroupes(FairePossede<TMondeImpressionDiplomeEleveProgramme>(AListe, ACatalogue, AListes, TypeGenreListe::GL_Groupe)),
      // The catalogue names the dialogs for "CLASSES.LISTEELEVES" and "GROUPES.LISTEELEVES"
      // itself, without a list kind.
      FInscriptions(ARegistre, NomClasseFicheImpDiplomeEleve, FabriqueFiche<TFicheImpDiplomeEleve>(*FMonde))
{
    FInscriptions.Inscrire(NomClasseFicheImpGroupeEleve, FabriqueFiche<TFicheImpGroupeEleve>(*FMondeGroupes));
}

TImpressionDiplomeEleve::~TImpressionDiplomeEleve() = default;

} // namespace orv
