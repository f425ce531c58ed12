#pragma once
// Week-set arithmetic of the weekly grids: a grid's slices are week numbers (1 to 55), while a
// week set holds weeks 1 to 52 only; a slice beyond the school year belongs to no set.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

inline bool SemaineDansDomaine(const TypeDomaine& ADomaine, int32_t ASemaine)
{
    return ASemaine >= 1 && ASemaine <= int32_t(TypeDomaine::NombreSemainesAnnee)
           && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

inline TypeDomaine UnionSemaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

// The weeks of A that are not in B.
inline TypeDomaine SemainesSauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// The set of the given week numbers (those outside the school year ignored).
inline TypeDomaine DomaineDesSemaines(const std::vector<int32_t>& ASemaines)
{
    TypeDomaine d;
    for (int32_t s : ASemaines)
        if (s >= 1)
            d.Ajouter(uint32_t(s));
    return d;
}

// The week numbers of a set, in increasing order.
inline std::vector<int32_t> SemainesDuDomaine(const TypeDomaine& ADomaine)
{
    std::vector<int32_t> r;
    for (uint32_t s : ADomaine.EnTableau())
        r.push_back(int32_t(s));
    return r;
}

} // namespace orv
