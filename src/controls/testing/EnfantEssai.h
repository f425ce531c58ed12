#pragma once
// For tests: a widget made as the child of another, which owns it from then on (a Qt parent
// frees its children).

#include "platform/rtl/Possede.h"

#include <memory>
#include <utility>

namespace orv::test {

template <class T, class... A>
T* CreerEnfant(A&&... AArguments)
{
    return FairePossede<T>(std::forward<A>(AArguments)...).release();
}

} // namespace orv::test
