#pragma once
// The teachers' rows every fixed-column print of the apprenticeship-centre teachers starts from:
// one row a teacher of the data choice that the base still holds, in the teacher list's order,
// numbered after the row before it, marked as a teacher's line, with the name and first name; the
// print writes the rest of it.
//
//   RemplirLignesProfesseursCFA(table, monde, choix, [&](uint32_t AProfesseur, const TypeRessource& AProf, LR& ALigne) {
//       ALigne.StrT1 = ...;
//   });
//
// Threads: the user-interface thread only.

#include "domain/ressources/Ressource.h"
#include "screens/impression/cfa/ColonnesFixesCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <cstdint>
#include <optional>

namespace orv {

template <class TLigne, class FRemplir>
void RemplirLignesProfesseursCFA(TTableLignesImpression<TLigne>& ATable, IMondeImpressionCFA& AMonde,
                                 TypeChoixDonneesImp AChoix, FRemplir ARemplir)
{
    for (const uint32_t numero : AMonde.Professeurs(AChoix)) {
        const std::optional<TypeRessource> prof = AMonde.Professeur(numero);
        if (!prof)
            continue;
        TLigne& l = ATable.Fenetre();
        const uint32_t precedente = l.NumeroLigne;
        l = TLigne{};
        l.NumeroLigne = precedente + 1;
        l.Marqueur = TypeMarqueurCFA::LigneRessource;
        l.StrNom = prof->Nom;
        l.StrPrenom = prof->Prenom;
        ARemplir(numero, *prof, l);
        ATable.Creer();
    }
}

} // namespace orv
