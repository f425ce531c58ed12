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
// A per-place array holds PlacesParSemaine words (the time grid of the open base), place of the
// week from 0. The yearly grid holds 53 of them: entry 0 the summary of all the weeks, entries
// 1 to 52 the weeks. The process keeps one current yearly grid (GrilleAnnuelleCourante), empty
// at start, filled by RemplirGrilleAnnuelleRessourceCourante and read right after.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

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

// The number of places of a week of the open base.
uint32_t PlacesParSemaineCourantes();
// Every word keeps its flags and gets the number 0.
void EffacerNumerosOccupation(TypeTableauParPlace& ATableau);
// A zeroed array of the open base's places (or of ANombrePlaces).
TypePtrTableauParPlace AllouerTableauParPlace();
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

// 53 zeroed arrays of the open base's places (or of ANombrePlaces) filled for ADomaine.
TypePtrGrilleOzMSurLAnnee CreerGrilleAnnuelle(const TypeDomaine& ADomaine);
TypePtrGrilleOzMSurLAnnee CreerGrilleAnnuelle(const TypeDomaine& ADomaine, uint32_t ANombrePlaces);
void DetruireGrilleAnnuelle(TypePtrGrilleOzMSurLAnnee& AGrille);
void ViderGrilleAnnuelle(ttTypeGrilleOzMSurLAnnee& AGrille);
// Zeroes an existing grid (its weeks kept); creates one for the whole year otherwise.
void PreparerGrilleAnnuelle(TypePtrGrilleOzMSurLAnnee& AGrille);
void CopierGrilleAnnuelle(const ttTypeGrilleOzMSurLAnnee& ASource, ttTypeGrilleOzMSurLAnnee& ADestination);
void FusionnerGrillesAnnuelles(const ttTypeGrilleOzMSurLAnnee& ASource, ttTypeGrilleOzMSurLAnnee& ADestination,
                               bool AForcer);

// The process-wide current yearly grid (none at start).
TypePtrGrilleOzMSurLAnnee& GrilleAnnuelleCourante();
// Destroys the current grid when there is one.
void LibererGrilleAnnuelle();

// ---- place sets (TypeOccupation: one bit per place of the week)

// BitsetsParSemaine words of the open base, all clear.
void InitialiserOccupation(TypeOccupation& AOccupation);
void LibererOccupation(TypeOccupation& AOccupation);
void ViderOccupation(TypeOccupation& AOccupation);
void CopierTableauOccupations(const TypeOccupation& ASource, TypeOccupation& ADestination);

} // namespace orv
