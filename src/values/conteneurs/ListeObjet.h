#pragma once
// Lists of object references (not owned): equality is identity. The system sorts them with a
// comparer; without one they fall back to the order of their addresses.

#include "core/objet/Interface.h"
#include "values/conteneurs/Liste.h"

namespace orv {

using ListeObjet = TEMPLATE_LISTE<TObject*>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_LISTE<TObject*>;
#endif

} // namespace orv
