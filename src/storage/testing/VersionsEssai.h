#pragma once
// Test helper: a stored version written as its four numbers, V(8, 0, 5) for 8.0.5.0.

#include "core/objet/TypeVersion.h"

#include <cstdint>

namespace orv::test {

inline TypeVersion V(uint32_t AV, uint32_t ASV, uint32_t AR, uint32_t ASR = 0)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, ASR);
}

} // namespace orv::test
