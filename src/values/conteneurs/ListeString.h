#pragma once
// Lists of strings: identical strings are equal (case-sensitive); the default order is the
// ordinal order of the UTF-16 code units. Joindre and EnChaine build texts from them.

#include "values/conteneurs/Liste.h"

#include <QString>

namespace orv {

using ListeString = TEMPLATE_LISTE<QString, OrdreChaine>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_LISTE<QString, OrdreChaine>;
#endif

} // namespace orv
