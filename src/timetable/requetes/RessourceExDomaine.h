#pragma once
// TypeRessourceExDomaine: a resource of any kind with a set of weeks, as the course queries
// answer it. Ordered by resource (genre, then number), then by the order of week sets; equal
// when the resources are and the week sets hold the same weeks of the school year.

#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"
#include "values/temps/DomaineCompagnons.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TypeRessourceExDomaine
{
    TypeRessourceEx RessourceEx;
    TypeDomaine Domaine;

    static int32_t Comparer(const TypeRessourceExDomaine& A, const TypeRessourceExDomaine& B)
    {
        if (TypeRessourceEx::Inferieur(A.RessourceEx, B.RessourceEx))
            return -1;
        if (TypeRessourceEx::Inferieur(B.RessourceEx, A.RessourceEx))
            return 1;
        const int c = TComparerDomaine::ComparerDomaines(A.Domaine, B.Domaine);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    friend bool operator==(const TypeRessourceExDomaine& A, const TypeRessourceExDomaine& B)
    {
        return A.RessourceEx == B.RessourceEx && A.Domaine == B.Domaine;
    }
};

using TypeRessourceExDomaineDynArray = std::vector<TypeRessourceExDomaine>;

} // namespace orv
