#pragma once
// The accessors of the half-board and test services, found in the open base's service list by
// their GUID (an absent service raises "Service non recensé"; the subject and partition
// services have theirs with their interfaces), and the reader of the half-board parameter
// block that older base layouts still carry.
//
//   IPtr<IServiceDemiPension> dp = DonnerServiceDemiPension(base.ListeProxies());
//   if (!IgnorerBlocParametresDemiPensionObsolete(formatter)) ...   // a truncated layout
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/enums/GenreVerification.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeProxiesServicesInvocables;
struct IFormatter;
struct IServiceDemiPension;

// The test service of the bases.
struct IServiceTests : virtual IInterface
{
    ORV_INTERFACE("{3C4B55D5-83D4-4CD4-953D-C3B6F196EA89}")
    // Verifies the whole base for the connected user; ATableauCoursRepares: the courses
    // repaired or concerned; AResult: whether something was found. A consultation-only user is
    // refused (TResultatBaseDroitsInsuffisants) and nothing is verified.
    virtual void VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                              bool& AResult) = 0;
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
