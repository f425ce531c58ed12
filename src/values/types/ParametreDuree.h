#pragma once
// The typed parameter carrying values of Duree.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreDuree, TMethodesDuree)

} // namespace orv
