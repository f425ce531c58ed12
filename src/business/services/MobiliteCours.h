#pragma once
// The mobility of a course: how many of its two placement freedoms it has — its lessons may
// take other weeks among its potential weeks (CoursMobile), and they may be cumulated
// (Fractionnement Superposable). 0 is Determine, 1 Mobile, 2 Cumulable. The course service
// takes it when it changes the placement properties of courses; the evaluation reads the two
// fields of the course record itself.

#include "domain/enums/EnsembleEnum.h"

#include <cstdint>

namespace orv {

enum class TypeMobiliteCours : uint8_t { Determine, Mobile, Cumulable };
using TypeSetMobiliteCours = TEnsembleEnum<TypeMobiliteCours, 1>;

} // namespace orv
