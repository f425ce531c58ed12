#pragma once
// The state of a consistency run over courses and resources: whether repairs are applied,
// whether the run goes on after a problem, the causes met, the courses concerned, whether a
// whole-base verification is running (a course check then answers "consistent" at once), the
// waiting box its caller hands in for the long repairs and the first repair a service refused.
// The check of one course and the whole-base verification of the test service share it: the
// caller of the service sets the box and reads the refusal back, as it does the courses.
//
//   TEtatVerificationCoherence& e = EtatVerificationCoherence();
//   e.FixerGenre(TypeGenreVerification::AvecExtraction);
//   e.CoursAExtraire = &cours;
//
// Threads: the user-interface thread; tests reset it in their fixtures.

#include "domain/enums/Enumerations.h"
#include "domain/enums/GenreVerification.h"
#include "platform/rtl/Statut.h"
#include "runtime/application/AvecPatience.h"

#include <cstdint>
#include <set>

namespace orv {

struct TEtatVerificationCoherence
{
    bool Reparer = false;
    // Goes on after a problem and collects the courses concerned; without it the whole-base run
    // stops after the first pass that met a cause.
    bool Continuer = false;
    TypeCausesReparation CausesTrouvees;
    // Receives the courses concerned (a child's parent); none: nothing is collected.
    std::set<uint32_t>* CoursAExtraire = nullptr;
    bool VerificationBaseEnCours = false;
    // The whole-base run also empties every course's causes first.
    bool VerificationComplete = false;
    // The waiting box a long repair of the whole-base run shows (empty: none); nothing here
    // opens a dialog of its own.
    TAvecPatience Patience;
    // The first repair a service refused, with its reason; success when none was.
    TStatut Refus;

    // Repair and continuation by the genre of verification.
    void FixerGenre(TypeGenreVerification AGenre);
    void Reinitialiser() { *this = TEtatVerificationCoherence(); }
};

// The one run state of the program.
TEtatVerificationCoherence& EtatVerificationCoherence();

} // namespace orv
