#pragma once
// Consistency checks of the open base's courses and resources, with repair. Every problem met
// is named by a cause (TypeCauseReparation): the causes of the run gather in the run state
// (EtatVerificationCoherence.h), and a course's or resource's own causes in its CauseReparation
// field. Repairs go through the tables' checked writes and the course service's wrappers; a
// repair that fails keeps its cause and is logged (category "orv.coherence"). The stamping of
// course changes is suspended during each check.
//
//   bool sain = VerifierCoherenceCours(base, numero, false);   // the check of one course
//   VerifierBaseComplete(base);                                 // the run state set first
//
// Threads: the user-interface thread, on the base's in-memory tables.

#include "domain/enums/Enumerations.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The check of one course; true when no cause was met, also for a missing course or while a
// whole-base verification runs (then nothing is checked). ARepare sets repair and continuation,
// empties the causes and collects no course.
bool VerifierCoherenceCours(TBaseXiOV& ABase, uint32_t ANumeroCours, bool ARepare);
// Each existing course in order; without repair it stops at the first inconsistent one.
bool VerifierListeCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, bool ARepare);
// The whole-base run over the run state the caller set: courses, then resources.
void VerifierBaseComplete(TBaseXiOV& ABase);

} // namespace orv
