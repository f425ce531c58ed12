#pragma once
// Occupation words and grids: for each place of the week, whether a resource is unavailable
// there, whether it has a wish there, and which course occupies it.
//
// The occupation word of a place (32 bits):
//   bits 0-25  the course number (MasqueNumeroOccupation: several different courses), or, in
//              the summary array of a room group, the greatest number of its courses meeting
//              at the place in one week;
//   bit 27     wish in every week (only with bit 28);
//   bit 28     wish in at least one of the weeks considered;
//   bit 29     unavailable in every week (only with bit 30);
//   bit 30     unavailable in at least one of the weeks considered.
// Bits 26 and 31 stay 0.
//
// A per-place array holds PlacesParSemaine words (the time grid of the base handed in), place of the
// week from 0. The yearly grid holds 53 of them: entry 0 the summary of all the weeks, entries
// 1 to 52 the weeks. The process keeps one current yearly grid (GrilleAnnuelleCourante), empty
// at start, filled by RemplirGrilleAnnuelleRessourceCourante and read right after.
//
// Threads: the user-interface thread only.
//
// Occupation, rooms and head-counts:
// `business/occupation`, `business/ressources`, `business/effectifs` and `business/rubriques` read
// the base they are handed like the other business rules (one cursor discipline, walks gather
// first). Decisions:
//
// - **Places stop at the end of the week.** Every routine that walks the places of a record or a
//   course (`RemplirGrilleAnnuelleRessourceCourante`, `CalculerRubriqueSurDomaine`, the
//   record-by-record builders, `CoursSimultanesDansSalleCourante`) clips them to the week's last
//   place, so a record or a course left beyond the grid by a change of grid or an import never
//   writes outside its array.
//
// - **A room group counts every booking**: its yearly grid walks the courses of the group and of its
//   rooms without grouping a multi-room's run, so a course that books the group three times uses
//   three rooms at that place; the summary keeps the greatest count of a week.
//
// - **Related resources share one array**: `CalculerRubriqueSurDomaine` with related resources keeps
//   the course numbers already written by the resources computed before (only the flags of each
//   resource's records are added), then marks its own courses.
//
// - **Writing availabilities is all or nothing.** `EcrireDisponibilitesRessource` and
//   `EcrireDisponibilitesCoursDeGenre` run the deletion and the additions in one base transaction,
//   rolled back when a call is refused (or raises) and answered `false`. They write through the
//   resource and course services' client wrappers (`business/services`), behind
//   `IEcritureDisponibilites`, which tests replace (`DefinirEcritureDisponibilites`). The marking of
//   changed resource weeks calls `MettreAJourDomaineModifieViaService` behind
//   `IMarquageDomaineModifie` the same way (`DefinirMarquageDomaineModifie`). A conversion of the
//   time grid is under way when `ConversionGrilleHoraire()` holds the former grid
//   (`AnciennesPlacesParJour` not 0); `ConvertirIntervallePlaces` is `ConvertirIntervalleGrille`.
//
// - **Head-counts**: the table of intervals is an in-memory table (`TXiC`) ordered by resource, then
//   entry date (`FIndexParNoRessource`), not a stored table: a lookup reads the intervals of one
//   resource, a recomputation deletes and creates that resource's articles only. A group's
//   head-count keeps a visited set: each group is expanded once and each component counted once, so
//   a group reaching itself through another group ends. A date is taken on its day (a time of day on
//   the last day of an interval still counts). `Actualiser` always drops the resource's intervals
//   first, so no mode computes them twice; a relation moved to another resource recomputes both (the
//   former resource is remembered before the modification, as before a deletion). A rollback notice
//   of the relations or resources table recomputes the whole table. The subscriptions are taken on
//   the base's publisher, which the stored tables feed; the tests publish as the stored tables
//   would. Each base holds its own table, attached to it at its first use
//   (`TCacheEffectifCalcule::Table(base)`) and freed with it; the open/close event
//   (`DonnerEvenementOuvertureFermetureBase()`, `business/effectifs`, fired by the start-up and
//   base-file layer) computes a base's table again after its opening and forgets it before its
//   closing. A full computation runs behind the waiting box `TCacheEffectifCalcule::Initialiser`
//   hands that base's table (`TAvecPatience`; the graphical client's base object hands a box of
//   the dialogues installed when the computation runs, since the table lives with the in-memory
//   base), and the table opens none itself.
//
// - **Genre walks** (`ParcourirRessourcesDeGenre...`, `ListerRessourcesDeGenre`) leave out the empty
//   articles, wherever they sort, instead of skipping the first article of the genre.
//
// - **Rubrics** own their week editor unless it is the shared one (`DefinirEditeurDomainePartage`):
//   a rubric given the shared editor keeps it without ownership.
//   `ParcourirRessourceEtRessourcesApparenteesPourRubrique` is the related-resources walk whose
//   callback also receives the rubric it was started for.
//
// - **Room service refusals** (`business/ressources/ResultatsSalles.h`): one result class per
//   refusing room check code, known by name; `ResultatVerificationNombreSalles` gives the one to
//   raise (none for the codes 0 to 4).
//
// - **Speed**: `bench/Occupation_bench.cpp` fills the yearly grid and the rubric of a room group
//   over 10^3 and 10^4 course relations, and updates the head-count cache after one relation changes
//   with 10^3 and 10^5 students.

#include "platform/rtl/Possede.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;

inline constexpr uint32_t MasqueNumeroOccupation = 0x03FFFFFFu;
inline constexpr uint32_t BitVoeuToutesSemaines = 1u << 27;
inline constexpr uint32_t BitVoeu = 1u << 28;
inline constexpr uint32_t BitIndispoToutesSemaines = 1u << 29;
inline constexpr uint32_t BitIndispo = 1u << 30;

// One word per place of the week.
using TypeTableauParPlace = std::vector<uint32_t>;
using TypePtrTableauParPlace = Possede<TypeTableauParPlace>;

// The yearly grid: the weeks it was filled for, then the summary and the 52 weeks.
struct ttTypeGrilleOzMSurLAnnee
{
    TypeDomaine DomaineDeRemplissage;
    std::array<TypeTableauParPlace, 53> OzM;
};
using TypePtrGrilleOzMSurLAnnee = Possede<ttTypeGrilleOzMSurLAnnee>;

// The flags of a word, in the order the codec takes and gives them.
struct TypeDrapeauxOccupation
{
    bool Indisponible = false;
    bool IndisponibleToutesSemaines = false;
    bool Voeu = false;
    bool VoeuToutesSemaines = false;
};

// AMot := number (its 26 low bits) and the flags; an "every week" flag without its own flag
// sets nothing.
void EncoderOccupationPlace(bool AIndisponible, bool AIndisponibleToutesSemaines, bool AVoeu, bool AVoeuToutesSemaines,
                            uint32_t ANumero, uint32_t& AMot);
// Reads a word back; an "every week" flag is true only with its own flag. Answers the last
// out value (wish in every week).
bool DecoderOccupationPlace(uint32_t AMot, uint32_t& ANumero, bool& AIndisponible, bool& AIndisponibleToutesSemaines,
                            bool& AVoeu, bool& AVoeuToutesSemaines);
// The same through the flag record.
uint32_t EncoderOccupation(const TypeDrapeauxOccupation& ADrapeaux, uint32_t ANumero);
TypeDrapeauxOccupation DrapeauxOccupation(uint32_t AMot);
inline uint32_t NumeroOccupation(uint32_t AMot) { return AMot & MasqueNumeroOccupation; }

// ---- per-place arrays

// The number of places of a week of the base.
uint32_t PlacesParSemaineCourantes(TBaseXiOV& ABase);
// Every word keeps its flags and gets the number 0.
void EffacerNumerosOccupation(TypeTableauParPlace& ATableau);
// A zeroed array of the base's places (or of ANombrePlaces).
TypePtrTableauParPlace AllouerTableauParPlace(TBaseXiOV& ABase);
TypePtrTableauParPlace AllouerTableauParPlace(uint32_t ANombrePlaces);
void LibererTableauParPlace(TypePtrTableauParPlace& ATableau);
// Every word to 0; nothing for none.
void ViderTableauParPlace(TypeTableauParPlace* ATableau);
// The destination takes the source's words (the source's length).
void CopierTableauParPlace(const TypeTableauParPlace& ASource, TypeTableauParPlace& ADestination);
// Place by place: unavailable and wish when either side has them; "every week" when both sides
// have it, or always with AForcer; the number becomes 0 (a merge keeps no course). Over the
// places both arrays hold.
void FusionnerTableauParPlace(const TypeTableauParPlace& ASource, TypeTableauParPlace& ADestination, bool AForcer);

// ---- yearly grids

// 53 zeroed arrays of the base's places (or of ANombrePlaces) filled for ADomaine.
TypePtrGrilleOzMSurLAnnee CreerGrilleAnnuelle(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
TypePtrGrilleOzMSurLAnnee CreerGrilleAnnuelle(const TypeDomaine& ADomaine, uint32_t ANombrePlaces);
void DetruireGrilleAnnuelle(TypePtrGrilleOzMSurLAnnee& AGrille);
void ViderGrilleAnnuelle(ttTypeGrilleOzMSurLAnnee& AGrille);
// Zeroes an existing grid (its weeks kept); creates one for the whole year otherwise.
void PreparerGrilleAnnuelle(TBaseXiOV& ABase, TypePtrGrilleOzMSurLAnnee& AGrille);
void CopierGrilleAnnuelle(const ttTypeGrilleOzMSurLAnnee& ASource, ttTypeGrilleOzMSurLAnnee& ADestination);
void FusionnerGrillesAnnuelles(const ttTypeGrilleOzMSurLAnnee& ASource, ttTypeGrilleOzMSurLAnnee& ADestination,
                               bool AForcer);

// The process-wide current yearly grid (none at start).
TypePtrGrilleOzMSurLAnnee& GrilleAnnuelleCourante();
// Destroys the current grid when there is one.
void LibererGrilleAnnuelle();

// ---- place sets (TypeOccupation: one bit per place of the week)

// BitsetsParSemaine words of the base, all clear.
void InitialiserOccupation(TBaseXiOV& ABase, TypeOccupation& AOccupation);
void LibererOccupation(TypeOccupation& AOccupation);
void ViderOccupation(TypeOccupation& AOccupation);
void CopierTableauOccupations(const TypeOccupation& ASource, TypeOccupation& ADestination);

} // namespace orv
