#pragma once
// After the shown columns of a list changed: every sort of that list whose column is no longer
// shown goes back to the list's default sort column (subjects by label, promotions, rooms,
// students and parents by name, courses by teacher, or by subject when the other course sort
// already uses the teacher). Sorts whose column is still shown are kept.
//
//   for (const TTriReinitialise& t : ReinitialiserTrisMasques(catalogue, genre, parametres.TriAffichage))
//       if (t.Curseur == 1) liste.DefinirColonneTri(t.Colonne);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TCatalogueColonnes;
struct TParametresUtilisateurAffichageTri;

struct TTriReinitialise
{
    // 1 for the first sort of the list, 2 for the second course sort.
    int Curseur = 1;
    // The name of the new sort column.
    QString Colonne;
};

std::vector<TTriReinitialise> ReinitialiserTrisMasques(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                                        TParametresUtilisateurAffichageTri& ATri);

// After a cancel: the sorts of that list that ReinitialiserTrisMasques may have changed take
// their values of AAvant again, with the modified mark of AAvant when nothing else differs; gives
// the columns the list sorts by again, as ReinitialiserTrisMasques does.
std::vector<TTriReinitialise> RestaurerTris(TypeEnumereListe AListe, TParametresUtilisateurAffichageTri& ATri,
                                            const TParametresUtilisateurAffichageTri& AAvant);

} // namespace orv
