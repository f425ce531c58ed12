#pragma once
// Sorted sets and lists of resource references, ordered by genre then number.

#include "values/conteneurs/Ensemble.h"
#include "values/conteneurs/Liste.h"
#include "values/conteneurs/RessourceEx.h"

namespace orv {

using EnsembleRessourceEx = TEMPLATE_ENSEMBLE<TypeRessourceEx, OrdreRessourceEx>;
using ListeRessourceEx = TEMPLATE_LISTE<TypeRessourceEx, OrdreRessourceEx>;

} // namespace orv
