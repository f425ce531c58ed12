#include "app/mondes/listegroupes/ListeCouranteGroupes.h"

#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "app/mondes/listesalles/ListeCouranteFicheCorps.h"

namespace orv {

template <class TLigne>
uint32_t TGenreListeCouranteGroupes::NumeroDeLigne(const TLigne& ALigne)
{
    // A group row and a member row are both listed through their relation.
    return ALigne.Numero;
}

template <class TCol>
QString TGenreListeCouranteGroupes::NomColonne(TCol AColonne)
{
    return NomColonneGroupe(AColonne);
}

template class TListeCouranteFiche<TGenreListeCouranteGroupes>;

Possede<TListeCouranteGroupes> ListeGroupesAffichee()
{
    return ListeCouranteAffichee<TGenreListeCouranteGroupes>();
}

} // namespace orv
