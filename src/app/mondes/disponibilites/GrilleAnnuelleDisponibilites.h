#pragma once
// The year grid the availability grid shows for one resource of the open base: its courses (the
// course number, or for a room group the count of bookings), and its unavailability and wish
// records each with its own pair of flags over the weeks asked. Week grids 1 to 52 hold the
// weeks; with AVueResumee week grid 1 holds instead the view over all the weeks asked, as the
// grid mode reads it: a flag where one week has it, its "every week" flag where every week has it.

#include "business/occupation/Occupation.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

TypePtrGrilleOzMSurLAnnee GrilleAnnuelleDisponibilitesRessource(TBaseXiOV& ABase, uint32_t ARessource,
                                                                  const TypeDomaine& ASemaines, bool AVueResumee);

} // namespace orv
