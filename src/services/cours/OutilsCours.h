#pragma once
// Small helpers the course operations share: week-set arithmetic the value type leaves out, the
// states of a course read as "placed" or "waiting", the weeks a course takes place in, and the
// refusal of an operation by raising one of the services' results.
//
//   if ((c.DomainePotentiel & D).EstVide()) Refuser<TResultatBaseModificationHorsDomaine>();
//
// Threads: the user-interface thread.

#include "core/objet/IPtr.h"
#include "core/serialisation/Resultat.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Exception.h"
#include "values/temps/Domaine.h"

#include <cstdlib>

namespace orv {

inline TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

// The weeks of A that are not in B.
inline TypeDomaine Moins(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

// Placed means locked (Impose) or placed (Pose).
inline bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The weeks the course takes place in: its course weeks once placed, its potential weeks before.
inline TypeDomaine SemainesDuCours(const TypeCours& ACours)
{
    return EstPlace(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel;
}

// Raises a fresh result of that class (EResultat, or EResultatAnnulation for a cancellation).
template <class Resultat>
[[noreturn]] void Refuser()
{
    IPtr<IResultat>(CreerPartage<Resultat>())->DeclencherException();
    std::abort(); // never reached: raising is all DeclencherException does
}

} // namespace orv
