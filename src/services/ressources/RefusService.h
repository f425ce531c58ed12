#pragma once
// Raising a service's refusal: the result of that class, inside its exception.
//
//   Refuser<TResultatBaseContexteIncorrect>();

#include "core/objet/IPtr.h"
#include "core/serialisation/Resultat.h"

#include <exception>

namespace orv {

template <class R>
[[noreturn]] void Refuser()
{
    IPtr<IResultat> r(CreerPartage<R>());
    r->DeclencherException();
    std::terminate(); // not reached: the result raises itself
}

} // namespace orv
