#pragma once
// The option every load test passes to the operations on arrays of numbers: an article that
// fails does not stop the others.

#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

inline constexpr auto KContinuerSiErreur = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

} // namespace orv
