#pragma once
// TypeCardinalDomaine: an article number with a week set. Two values are equal when their
// numbers are and their week sets hold the same weeks of the school year; they are ordered by
// number, then by week set (the order of the masked 64-bit values).

#include "values/temps/Domaine.h"
#include "values/temps/DomaineCompagnons.h"

#include <cstdint>

namespace orv {

struct TypeCardinalDomaine
{
    uint32_t Numero = 0;
    TypeDomaine Domaine;

    static bool Egal(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b)
    {
        return a.Numero == b.Numero && TypeDomaine::Egal(a.Domaine, b.Domaine);
    }
    static bool Inferieur(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b)
    {
        return a.Numero < b.Numero ||
               (a.Numero == b.Numero && TComparerDomaine::ComparerDomaines(a.Domaine, b.Domaine) < 0);
    }
    friend bool operator==(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) { return Egal(a, b); }
};

struct OrdreCardinalDomaine
{
    static int32_t Comparer(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b)
    {
        if (a.Numero != b.Numero)
            return a.Numero < b.Numero ? -1 : 1;
        const int c = TComparerDomaine::ComparerDomaines(a.Domaine, b.Domaine);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    static bool Egal(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) { return TypeCardinalDomaine::Egal(a, b); }
};

} // namespace orv
