#pragma once
// The sort of the course list: the list shows courses in the order of the course table's
// display index, which reads the sort values stored on each course. Two columns are the
// criteria, the second breaking ties of the first. A parent course and its children share
// their block values, so a block stays together; when the first criterion is the grouping,
// consecutive groupings are painted in two alternating colours.
//
//   TEtatTriCours etat;                        // day and hour, then teacher
//   TContexteTriCours c(base, parametres);
//   bool aTrier = true;
//   TrierLesCours(etat, c, aTrier, 0, {}, true, false);   // the criteria of the user's settings, no box
//
// Sort values and colours are display state, written straight into the in-memory course table.
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "runtime/application/AvecPatience.h"

#include <array>
#include <cstdint>

namespace orv {

class TContexteTriCours;

// The two colours of consecutive groupings (0x8000FF and 0xFF8000).
inline constexpr TColor CouleurRegroupementTri1 = 8388863;
inline constexpr TColor CouleurRegroupementTri2 = 16744448;

// The sort state of the course list: the two criteria in effect and the two last chosen in the
// list. Other list screens keep their sort state beside it: a six-entry column order, a pair
// of criteria for printed lists and display flags.
struct TEtatTriCours
{
    TypeColonneCours EnVigueur1 = TypeColonneCours::ColCoursJourHeure;
    TypeColonneCours EnVigueur2 = TypeColonneCours::ColCoursProf;
    TypeColonneCours DernierChoisi1 = TypeColonneCours::ColCoursJourHeure;
    TypeColonneCours DernierChoisi2 = TypeColonneCours::ColCoursProf;
    std::array<int32_t, 6> OrdreColonnes{0, 1, 2, 3, 4, 5};
    std::array<int32_t, 2> CriteresImpression{1, 2};
    int32_t DrapeauxAffichage = 6;
};

// AMode 0 takes the criteria from the user's settings, 1 from the last chosen ones, any other
// mode keeps those in effect. Nothing more happens while ATrierNecessaire is clear; otherwise
// the course sheet is kept across the sort when asked (AGarderFiche), the courses are sorted
// (behind the caller's waiting box APatience, none when empty), ATrierNecessaire is cleared and, with
// AActualiser, the current display's primary list counts its rows again. The course cursor is
// put back.
void TrierLesCours(TEtatTriCours& AEtat, TContexteTriCours& AContexte, bool& ATrierNecessaire, int32_t AMode,
                   const TAvecPatience& APatience, bool AActualiser, bool AGarderFiche);
// Sorts one course and its block by the criteria in effect; the course cursor is put back.
void TrierCoursNumero(const TEtatTriCours& AEtat, TContexteTriCours& AContexte, uint32_t ANumeroCours);

// A stored column ordinal as a course column; an ordinal that is no column reads as ADefaut.
TypeColonneCours ColonneCoursDeRang(uint8_t ARang, TypeColonneCours ADefaut);

} // namespace orv
