#pragma once
// Week sets for the business rules: union, difference and meeting on the weeks of the school
// year, and the walk over the weeks present (the set bits of the 64-bit value, lowest first:
// never weeks 1 to 52 one by one).

#include "values/temps/Domaine.h"

#include <bit>
#include <cstdint>

namespace orv {

inline TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

inline TypeDomaine DifferenceDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

inline bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
    return (A.FValeur & B.FValeur & TypeDomaine::Masque) != 0;
}

// Whether week ASemaine (1..52) is in the set.
inline bool DomaineContient(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ASemaine >= 1 && ASemaine <= TypeDomaine::NombreSemainesAnnee && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

// Calls AAction(week) for each week 1..52 of the set, ascending.
template <class F>
void PourChaqueSemaineDe(const TypeDomaine& ADomaine, F AAction)
{
    for (uint64_t bits = ADomaine.Masquee(); bits != 0; bits &= bits - 1)
        AAction(uint32_t(std::countr_zero(bits)));
}

} // namespace orv
