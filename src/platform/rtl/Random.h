#pragma once
// The run time's pseudo-random generator: one for the whole process, whose whole state is a
// 32-bit seed that can be read and set, so that a draw is replayed by setting the seed it started
// from. The program's built-in tests draw their data from it and keep the seed of a test that
// failed (selftest/cadre); nothing reseeds it from the clock.
//
//   SetRandSeed(1234);
//   const uint32_t de = Random(6) + 1;      // 1 to 6
//   const double u = Random();              // [0, 1)
//
// Algorithm: the linear congruential sequence x <- x * 134775813 + 1 (modulo 2^32), the seed being
// x taken as a signed 32-bit value. Each draw first advances x, then answers from the new x: an
// integer below n is the high 32 bits of the 64-bit product x * n (uniform to within 2^-32), a
// real is x / 2^32. The seed is 0 when the process starts. Equal seeds give equal sequences.
//
// Threads: any thread may draw (each draw advances the state atomically); a replayed sequence
// is only the same when one thread draws.

#include <cstdint>

namespace orv {

// The generator's state.
int32_t RandSeed();
void SetRandSeed(int32_t ASeed);

// An integer from 0 to ALimite - 1; 0 when ALimite is 0 (the state advances all the same).
uint32_t Random(uint32_t ALimite);
// A real in [0, 1).
double Random();

} // namespace orv
