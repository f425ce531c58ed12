#pragma once
// Ranges of places of the week (both ends included, places counted over the whole week: day ×
// places per day + place in the day) and the two computations the availability algebra is built
// on: how a new range and a stored one split around their overlap, and the ranges a rectangle of
// days and daily places covers.
//
//   TypeDecoupagePlaces d = DecouperPlaces({10, 20}, {15, 25});
//   // overlap [15, 20]; left [10, 14] of the new range; right [21, 25] of the stored one

#include "values/temps/Domaine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct TypeIntervallePlaces
{
    uint32_t Debut = 0;
    uint32_t Fin = 0;
    bool operator==(const TypeIntervallePlaces&) const = default;
};

// A part of a split, and whether it belongs to the new range (else to the stored one).
struct TypePartiePlaces
{
    TypeIntervallePlaces Places;
    bool DuNouveau = false;
    bool operator==(const TypePartiePlaces&) const = default;
};

struct TypeDecoupagePlaces
{
    TypeIntervallePlaces Chevauchement;
    std::optional<TypePartiePlaces> Gauche;
    std::optional<TypePartiePlaces> Droite;
};

inline bool SeChevauchent(const TypeIntervallePlaces& A, const TypeIntervallePlaces& B)
{
    return A.Debut <= B.Fin && B.Debut <= A.Fin;
}

// One ends on the place just before the other starts.
inline bool SeTouchent(const TypeIntervallePlaces& A, const TypeIntervallePlaces& B)
{
    return uint64_t(A.Fin) + 1 == B.Debut || uint64_t(B.Fin) + 1 == A.Debut;
}

// Week sets under the mask of the weeks of the year.
inline TypeDomaine UnionSemaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}
inline TypeDomaine SemainesSauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}
inline bool PartagentDesSemaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}
inline bool ContientLesSemaines(const TypeDomaine& ATout, const TypeDomaine& APartie)
{
    return SemainesSauf(APartie, ATout).EstVide();
}

// ANouveau and AStocke overlap: the overlap, and the parts on each side that only one of them
// covers, each given to the range that covers it.
TypeDecoupagePlaces DecouperPlaces(const TypeIntervallePlaces& ANouveau, const TypeIntervallePlaces& AStocke);

// The places of days APremierJour..ADernierJour, APlaceJourDebut..APlaceJourFin within each day:
// one range when the rectangle is one day or the whole of each day, else one range per day.
std::vector<TypeIntervallePlaces> IntervallesRectangle(uint32_t APremierJour, uint32_t ADernierJour,
                                                       uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                       uint32_t APlacesParJour);

} // namespace orv
