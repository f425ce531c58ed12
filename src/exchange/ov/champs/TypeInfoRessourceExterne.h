#pragma once
// Which attribute of an article an export field writes: its name (or label), its code, its
// UID-identifier, its first name, its personalised name, or the first or last date of a
// membership.

#include <cstdint>

namespace orv {

enum class TypeInfoRessourceExterne : uint8_t { tireNom, tireCode, tireId, tirePrenom, tirePerso, tireDtDebut, tireDtFin };

} // namespace orv
