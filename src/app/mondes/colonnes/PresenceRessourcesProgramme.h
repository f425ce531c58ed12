#pragma once
// The presence strip of the teacher and promotion lists over the open base: the weeks in which a
// resource has at least one day of lessons, the weeks it is wholly unavailable, and the hint of
// one week (its dates, the hours of presence from the presence display's table, unavailability
// and holidays).
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

TypeDomaine SemainesDePresenceRessource(const TBaseXiOV& ABase, uint32_t ARessource);
TypeDomaine SemainesIndisponiblesRessource(const TBaseXiOV& ABase, uint32_t ARessource);
QString TexteSemainePresenceRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t ASemaine,
                                      const TypeDomaine& AIndisponibles);

} // namespace orv
