#pragma once
// Consistency checks of the open base's courses and resources, with repair. Every problem met
// is named by a cause (TypeCauseReparation): the causes of a run gather in its run record
// (TParcoursCoherence), and a course's or resource's own causes in its CauseReparation field.
// Repairs go through the tables' checked writes and the course service's wrappers; a repair
// that fails keeps its cause and is logged (category "orv.coherence"). The stamping of course
// changes is suspended during each check.
//
//   bool sain = VerifierCoherenceCours(base, numero, false);   // the check of one course
//   TParcoursCoherence parcours;                                 // one whole-base run
//   parcours.FixerGenre(TypeGenreVerification::AvecReparation);
//   parcours.Patience = patience;
//   VerifierBaseComplete(base, parcours);   // then parcours.CausesTrouvees, parcours.Refus
//
// Each run has its own record, made by its caller: two runs share nothing, and nothing of a run
// outlives its record.
// Threads: the user-interface thread, on the base's in-memory tables.

#include "domain/enums/Enumerations.h"
#include "domain/enums/GenreVerification.h"
#include "platform/rtl/Statut.h"
#include "runtime/application/AvecPatience.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

// One run of the checks: what its caller asks and hands in, then what the run met.
struct TParcoursCoherence
{
    bool Reparer = false;
    // Goes on after a problem and collects the courses concerned; without it the whole-base run
    // stops after the first pass that met a cause.
    bool Continuer = false;
    // The whole-base run also empties every course's causes first and ends with the
    // superposition pass.
    bool VerificationComplete = false;
    // Receives the courses concerned (a child's parent); none: nothing is collected.
    std::set<uint32_t>* CoursAExtraire = nullptr;
    // The waiting box a long repair of the run shows (empty: none); nothing here opens a dialog
    // of its own.
    TAvecPatience Patience;

    // The causes met during the run.
    TypeCausesReparation CausesTrouvees;
    // The first repair a service refused, with its reason; success when none was.
    TStatut Refus;

    // Repair and continuation by the genre of verification.
    void FixerGenre(TypeGenreVerification AGenre)
    {
        Reparer = AGenre == TypeGenreVerification::AvecReparation;
        Continuer = AGenre != TypeGenreVerification::AvecArret;
    }
};

// The check of one course, in a run of its own; true when no cause was met, also for a missing
// course (then nothing is checked). ARepare sets repair and continuation; no course is
// collected and no waiting box shown.
bool VerifierCoherenceCours(TBaseXiOV& ABase, uint32_t ANumeroCours, bool ARepare);
// Each existing course in order; without repair it stops at the first inconsistent one.
bool VerifierListeCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, bool ARepare);
// The whole-base run over the record its caller set: courses, then resources. The causes met
// join AParcours.CausesTrouvees and the first refused repair goes into AParcours.Refus (left as
// it is when it holds a refusal already).
void VerifierBaseComplete(TBaseXiOV& ABase, TParcoursCoherence& AParcours);

} // namespace orv
