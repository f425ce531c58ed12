#pragma once
// The timetable base open at a rank of the list of open bases: the containers and base
// information of an XML test base name their base by that rank.

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Raises EInvalidOperation when no timetable base is open at that rank.
TBaseXiOV& BaseOVDeRang(uint32_t AIBase);

} // namespace orv
