#pragma once
// Week sets for the queries: union and difference on the weeks of the school year, and the walk
// over the weeks present (the set bits of the 64-bit value, lowest first).

#include "values/temps/Domaine.h"

#include <bit>
#include <cstdint>

namespace orv::detail {

inline TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

inline TypeDomaine Difference(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

inline bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
    return (A.FValeur & B.FValeur & TypeDomaine::Masque) != 0;
}

// Calls AAction(week) for each week 1..52 of the set, ascending.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F AAction)
{
    for (uint64_t bits = ADomaine.Masquee(); bits != 0; bits &= bits - 1)
        AAction(uint32_t(std::countr_zero(bits)));
}

} // namespace orv::detail
