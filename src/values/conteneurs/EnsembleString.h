#pragma once
// Sorted sets of strings, in ordinal order of their UTF-16 code units, case-sensitive: "B"
// comes before "a", and "a" and "A" are two elements.

#include "values/conteneurs/Ensemble.h"

#include <QString>

namespace orv {

using EnsembleString = TEMPLATE_ENSEMBLE<QString, OrdreChaine>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ENSEMBLE<QString, OrdreChaine>;
#endif

} // namespace orv
