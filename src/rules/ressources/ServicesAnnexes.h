#pragma once
// The accessors of the half-board and test services, found in the open base's service list by
// their GUID (an absent service raises "Service non recensé"; the subject and partition
// services have theirs with their interfaces), and the reader of the half-board parameter
// block that older base layouts still carry.
//
//   IPtr<IServiceDemiPension> dp = DonnerServiceDemiPension(base.ListeProxies());
//   if (!IgnorerBlocParametresDemiPensionObsolete(formatter)) ...   // a truncated layout
//
//   TResultatVerificationBase r;
//   DonnerServiceTests(base.ListeProxies())->VerifierBase(TypeGenreVerification::AvecReparation, {patience}, r);
//   if (!r.Refus) ...   // a repair the services refused: r.Refus.Message() says why
//
// The whole-base verification is handed what its run needs by its caller (the waiting box) and
// answers what it found, refusals included; nothing of a run is kept process-wide.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/enums/GenreVerification.h"
#include "platform/rtl/Statut.h"
#include "runtime/application/AvecPatience.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TListeProxiesServicesInvocables;
struct IFormatter;
struct IServiceDemiPension;

// What the caller of a whole-base verification hands its run.
struct TCollaborateursVerificationBase
{
    // The waiting box a long repair inside the run shows (empty: none, as when a base opens).
    TAvecPatience Patience;
};

// What a whole-base verification answers.
struct TResultatVerificationBase
{
    // Something was found (by the table verifiers or the consistency checks).
    bool Trouve = false;
    // The courses repaired or concerned.
    std::vector<uint32_t> CoursRepares;
    // The first repair a service refused, with its reason; success when none was.
    TStatut Refus;
};

// The test service of the bases.
//
// In the process and across it: a call in the process reaches the service itself, which runs
// with the collaborators handed in. A call through the service's proxy (another process) cannot
// carry them, as they hold functions and pointers of the caller: the proxy sends none, so the run
// on the other side shows no waiting box; the courses, what was found and the refusal's text
// come back in the answer all the same (VerifierBaseADistance is what travels).
struct IServiceTests : virtual IInterface
{
    ORV_INTERFACE("{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}")
    // Verifies the whole base for the connected user with ACollaborateurs; AResultat is emptied
    // first and receives what was found, the courses repaired or concerned and the first refused
    // repair. A consultation-only user is refused (TResultatBaseDroitsInsuffisants) and nothing
    // is verified. A run that raises still answers the courses and the refusal met until then.
    virtual void VerifierBase(TypeGenreVerification AGenreVerification,
                              const TCollaborateursVerificationBase& ACollaborateurs,
                              TResultatVerificationBase& AResultat) = 0;
    // The form of VerifierBase that the service's proxy carries: no collaborators; the refusal
    // travels as its text (empty: none). It calls VerifierBase, so every service answers it.
    void VerifierBaseADistance(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                               bool& AResult, QString& ARefus);
    // The causes of the last verification, written over the content of the base's ".LOG" file
    // (which must exist: its opening error goes to the caller).
    virtual void EcrireInfosVerificationsBase() = 0;
};

IPtr<IServiceDemiPension> DonnerServiceDemiPension(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceTests> DonnerServiceTests(const TListeProxiesServicesInvocables* AListe);

// The obsolete half-board block: 20 bytes (8, 8, 2 and 2) read and dropped. False, the stream
// left at its end, when fewer than 20 bytes are left (nothing is read then).
bool IgnorerBlocParametresDemiPensionObsolete(IFormatter* AFormatter);

} // namespace orv
