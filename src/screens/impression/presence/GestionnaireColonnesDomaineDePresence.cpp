/*
 * Decides by column name which columns the weeks list may offer and which must stay, reading both
 * answers from the genre's two lists.
 */
#include "screens/impression/presence/GestionnaireColonnesDomaineDePresence.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"

namespace orv {

// The genre is read twice: its list kind goes to the base class, then its reference is kept. The
// overrides below cannot be reached from the base constructor, when FGenre is not yet bound.
TGestionnaireColonnesDomaineDePresence::TGestionnaireColonnesDomaineDePresence(TCatalogueColonnes& ACatalogue,
                                                                               TTrisImpression& ATris,
                                                                               TSXSkinTransfert* AOzmSelection,
                                                                               TSXSkinListeParametrable* AListe,
                                                                               const TGenreDomaineDePresence& AGenre)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, AGenre.Liste), FGenre(AGenre)
{
}

bool TGestionnaireColonnesDomaineDePresence::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    // Obligatory columns count as allowed, so the genre need not repeat them in Autorisees.
    return ColonneObligatoire(AInfosColonne) || FGenre.Autorisees.contains(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesDomaineDePresence::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return FGenre.Obligatoires.contains(AInfosColonne.NomColonne);
}

} // namespace orv
