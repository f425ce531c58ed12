#pragma once
// The whole-base verification as the screens ask it: through the test service, under a waiting
// box, keeping the course sheet's courses across a repair, and followed by the students'
// consistency check when the service found nothing; and the writing of the repair report.
//
//   std::set<uint32_t> cours;
//   TStatut statut;
//   bool probleme = VerifierBaseAvecPatience(base, TypeGenreVerification::AvecExtraction, patience, &cours, &env,
//                                            &statut);   // !statut: interrupted, statut.Message() says why
//   DemanderEcritureInfosVerifications(base);     // a missing ".LOG" is ignored here
//
// The screens above hand in what they keep of the course sheet and the students' check
// (IEnvironnementVerificationBase) and the waiting box the verification runs behind
// (TAvecPatience): nothing here opens a dialog; a repair the services refused is answered with
// its reason for the screen to tell. Tests hand in fakes.
// Threads: the user-interface thread.

#include "domain/enums/GenreVerification.h"
#include "platform/rtl/Statut.h"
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

// True when the service, or else the students' check, found a problem. A service that raises
// interrupts the verification: false (nothing found, nothing checked after it) and AStatut, when
// given, receives the failure with its reason for the caller to tell; it is a success otherwise.
// The whole verification runs behind APatience (empty: no box), and so does a long repair inside
// it: the box is handed to the test service as its run's collaborator, never left process-wide. ACoursRepares (optional) receives the courses repaired or concerned. AEnvironnement: none
// keeps no sheet and checks no student. ARefus (optional) receives the first repair a service
// refused, with its reason; success when nothing was refused.
bool VerifierBaseAvecPatience(TBaseXiOV& ABase, TypeGenreVerification AGenre, const TAvecPatience& APatience,
                              std::set<uint32_t>* ACoursRepares, IEnvironnementVerificationBase* AEnvironnement,
                              TStatut* AStatut = nullptr, TStatut* ARefus = nullptr);
// Asks the test service for the repair report; its failure is logged and goes no further.
void DemanderEcritureInfosVerifications(TBaseXiOV& ABase);

} // namespace orv
