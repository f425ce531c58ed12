#pragma once
// The whole-base verification as the screens ask it: through the test service, under a waiting
// box, keeping the course sheet's courses across a repair, and followed by the students'
// consistency check when the service found nothing; and the writing of the repair report.
//
//   std::set<uint32_t> cours;
//   const TStatutOu<TBilanVerificationBase> bilan =
//       VerifierBaseAvecPatience(base, TypeGenreVerification::AvecReparation, patience, &cours, &env);
//   if (!bilan) ...                               // interrupted, bilan.Message() says why
//   bilan.Valeur().Probleme, bilan.Valeur().Refus // what it found, the first repair refused
//   DemanderEcritureInfosVerifications(base);     // a missing ".LOG" is ignored here
//
// The screens above hand in what they keep of the course sheet and the students' check
// (IEnvironnementVerificationBase) and the waiting box the verification runs behind
// (TAvecPatience): nothing here opens a dialog; a repair the services refused is answered with
// its reason for the screen to tell. Tests hand in fakes.
// Threads: the user-interface thread.

#include "domain/enums/GenreVerification.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "runtime/application/AvecPatience.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

class IEnvironnementVerificationBase
{
public:
    virtual ~IEnvironnementVerificationBase() = default;
    // The courses of the course sheet, without the children whose parent is also there.
    virtual std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() = 0;
    // Loads those courses back into the course sheet and selects them.
    virtual void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) = 0;
    // The students' consistency check over all classes, repairing or extracting; true when it
    // found a problem.
    virtual bool VerifierCoherenceEleves(bool AReparation) = 0;
};

// What a verification that ran to the end found.
struct TBilanVerificationBase
{
    // The service, or else the students' check, found a problem.
    bool Probleme = false;
    // The first repair a service refused, with its reason; success when nothing was refused. The
    // run went on after it: a refused repair is told, it does not interrupt.
    TStatut Refus;
};

// The verification's findings. A service that raises interrupts the verification: the failure
// with its reason for the caller to tell (nothing is known of the base, which is not "no defect";
// nothing is checked after it). The whole verification runs behind APatience (empty: no box), and
// so does a long repair inside it: the box is handed to the test service as its run's
// collaborator, never left process-wide. ACoursRepares (optional) receives the courses repaired or
// concerned, also when the run is interrupted. AEnvironnement: none keeps no sheet and checks no
// student.
TStatutOu<TBilanVerificationBase> VerifierBaseAvecPatience(TBaseXiOV& ABase, TypeGenreVerification AGenre,
                                                           const TAvecPatience& APatience,
                                                           std::set<uint32_t>* ACoursRepares,
                                                           IEnvironnementVerificationBase* AEnvironnement);
// Asks the test service for the repair report; its failure is logged and goes no further.
void DemanderEcritureInfosVerifications(TBaseXiOV& ABase);

} // namespace orv
