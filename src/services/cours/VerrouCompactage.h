#pragma once
// The compacting lock held for the time of a block and given back whatever happens, so that no
// family is merged back while an operation still splits or empties its courses.
//
//   { TVerrouCompactage verrou; ...changes...; }   // compaction is possible again after

#include "business/relations/Compactage.h"

namespace orv {

class TVerrouCompactage
{
public:
    TVerrouCompactage() { VerrouillerCompactage(); }
    ~TVerrouCompactage() { DeverrouillerCompactage(); }
    TVerrouCompactage(const TVerrouCompactage&) = delete;
    TVerrouCompactage& operator=(const TVerrouCompactage&) = delete;
};

} // namespace orv
