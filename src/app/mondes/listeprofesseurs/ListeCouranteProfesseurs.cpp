/*
 * Supplies the teacher-specific traits of the shared current-list template, namely the number
 * behind a row and the name of a column, and finds the displayed teacher list through them.
 */
#include "app/mondes/listeprofesseurs/ListeCouranteProfesseurs.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "app/mondes/listesalles/ListeCouranteFicheCorps.h"

namespace orv {

template <class TLigne>
uint32_t TGenreListeCouranteProfesseurs::NumeroDeLigne(const TLigne& ALigne)
{
    // A family header row stands for no teacher.
    return ALigne.FNiveauCumul == NiveauEnteteRubrique ? 0 : ALigne.NumeroRelationRessources;
}

template <class TCol>
QString TGenreListeCouranteProfesseurs::NomColonne(TCol AColonne)
{
    return NomColonneProf(AColonne);
}

// Instantiated here, where the template's bodies and the teacher screen's full type are both
// included.
template class TListeCouranteFiche<TGenreListeCouranteProfesseurs>;

Possede<TListeCouranteProfesseurs> ListeProfesseursAffichee()
{
    return ListeCouranteAffichee<TGenreListeCouranteProfesseurs>();
}

} // namespace orv
