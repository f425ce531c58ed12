#pragma once
// The genre of a whole-base verification asked by the planner: repair what is found, only
// extract the courses concerned, or stop at the first problem. The test service's interface
// carries it, and the consistency checks of courses set their run by it.

#include <cstdint>

namespace orv {

enum class TypeGenreVerification : uint8_t { AvecReparation, AvecExtraction, AvecArret };

} // namespace orv
