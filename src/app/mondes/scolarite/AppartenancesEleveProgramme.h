#pragma once
// CreerAppartenancesEleve: the schooling screens' world over an open base, as the world a
// student's history and assignments are read through (TFabriqueAppartenancesEleve of the
// identity family: the information sheets build them over it). A light header for start-up.
//
//   FImpressionFiches = FairePossede<TImpressionFichesRenseignement>(..., &CreerAppartenancesEleve);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

namespace orv {

class TBaseXiOV;
struct IMondeAppartenancesEleve;
struct IMondeIdentiteEleve;

// ABase and AIdentite outlive the world.
Possede<IMondeAppartenancesEleve> CreerAppartenancesEleve(TBaseXiOV& ABase, IMondeIdentiteEleve& AIdentite);

} // namespace orv
