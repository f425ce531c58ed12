#pragma once
// Counters of the evaluation engine, for benches and traces: evaluations built, cousinages
// made, constraints applied, places diagnosed (each diagnosis actually computed) and place
// diagnoses answered from the memo of an evaluation.
//
//   RemettreAZeroCompteursEvaluation();
//   ... evaluate ...
//   const TCompteursEvaluation& c = CompteursEvaluation();   // c.Evaluations, c.PlacesDiagnostiquees
//
// Threads: process-wide, the user-interface thread only; tests that read them reset them
// first.

#include <cstdint>

namespace orv {

struct TCompteursEvaluation
{
    uint64_t Evaluations = 0;
    uint64_t Cousinages = 0;
    uint64_t ContraintesAppliquees = 0;
    uint64_t PlacesDiagnostiquees = 0;
    uint64_t DiagnosticsMemorises = 0;
};

TCompteursEvaluation& CompteursEvaluation();
void RemettreAZeroCompteursEvaluation();

} // namespace orv
