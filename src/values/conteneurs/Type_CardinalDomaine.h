#pragma once
// Sorted sets and lists of numbered week sets. The system sorts the lists with a comparer;
// without one they follow the order of the sets (number, then weeks).

#include "values/conteneurs/CardinalDomaine.h"
#include "values/conteneurs/Ensemble.h"
#include "values/conteneurs/Liste.h"

namespace orv {

using EnsembleCardinalDomaine = TEMPLATE_ENSEMBLE<TypeCardinalDomaine, OrdreCardinalDomaine>;
using ListeCardinalDomaine = TEMPLATE_LISTE<TypeCardinalDomaine, OrdreCardinalDomaine>;

} // namespace orv
