#pragma once
// The compacting lock: a process-wide counter (not stored in the base) that suspends the
// compacting of courses while it is held. Callers take it before an operation during which
// courses must not be compacted and give it back after; giving it back more often than it was
// taken leaves it at 0.
// Threads: the user-interface thread only (a plain counter).

#include <cstdint>

namespace orv {

void VerrouillerCompactage();
void DeverrouillerCompactage();
bool CompactageVerrouille();
// The counter itself (tests, traces).
uint32_t NiveauVerrouillageCompactage();

// Test support: the counter back at 0 (the reset fixture of the timetable base calls it once the
// module is initialised).
void ReinitialiserVerrouillageCompactage();

} // namespace orv
