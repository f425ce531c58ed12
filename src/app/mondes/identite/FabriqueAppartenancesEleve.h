#pragma once
// TFabriqueAppartenancesEleve: makes, over an open base, the world a student's history and
// assignments are read through (the schooling screens' own in the program), for the information
// sheets. A light header: start-up hands one to the identity family.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
struct IMondeAppartenancesEleve;
struct IMondeIdentiteEleve;

using TFabriqueAppartenancesEleve =
    std::function<Possede<IMondeAppartenancesEleve>(TBaseXiOV&, IMondeIdentiteEleve&)>;

} // namespace orv
