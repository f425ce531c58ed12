#pragma once
// Small builders shared by the tests of week sets.

#include "values/temps/Domaine.h"
#include "values/testing/TexteQtEssai.h"

#include <initializer_list>

namespace orv::test {

// The set of the weeks listed.
inline TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// Weeks ADebut..AFin.
inline TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

inline TypeDomaine operator|(TypeDomaine A, const TypeDomaine& B)
{
    A.FValeur |= B.FValeur;
    return A;
}

} // namespace orv::test
