/*
 * Text of the ERangeError that GetGenreListe raises, read as UTF-8.
 */
#pragma once

namespace orv::msg_cadres {

inline constexpr const char* ValeurHorsLimites = "Valeur hors limites";

} // namespace orv::msg_cadres
