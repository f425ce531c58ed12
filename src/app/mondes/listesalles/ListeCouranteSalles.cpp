/*
 * Defines the room list's traits and instantiates the shared wrapper for them; a row is identified
 * by its relation number, not by its room.
 */
#include "app/mondes/listesalles/ListeCouranteSalles.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "app/mondes/listesalles/ListeCouranteFicheCorps.h"

namespace orv {

template <class TLigne>
uint32_t TGenreListeCouranteSalles::NumeroDeLigne(const TLigne& ALigne)
{
    // A family header row stands for no room.
    return ALigne.FNiveauCumul == NiveauEnteteRubrique ? 0 : ALigne.NumeroRelationRessources;
}

template <class TCol>
QString TGenreListeCouranteSalles::NomColonne(TCol AColonne)
{
    return NomColonneSalle(AColonne);
}

// Stands after the two trait methods, whose template bodies are visible only in this source.
template class TListeCouranteFiche<TGenreListeCouranteSalles>;

Possede<TListeCouranteSalles> ListeSallesAffichee()
{
    return ListeCouranteAffichee<TGenreListeCouranteSalles>();
}

} // namespace orv
