#pragma once
// The few week-set operations the teaching services need beyond those of TypeDomaine: membership,
// union and difference, all within weeks 1..52.

#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

inline bool SemaineDansDomaine(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

inline TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

inline TypeDomaine DomaineSans(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

} // namespace orv
