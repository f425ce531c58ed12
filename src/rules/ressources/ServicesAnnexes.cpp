/*
 * Looks up two services in a proxy list, turns a whole-base verification into plain values that
 * can travel between processes, and steps over an obsolete block of parameters in a stream.
 */
#include "rules/ressources/ServicesAnnexes.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "data/acces/ServicesOV.h"
#include "services/referentiel/InterfacesParametres.h"

#include <QScopeGuard>

#include <cstdint>

namespace orv {

IPtr<IServiceDemiPension> DonnerServiceDemiPension(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceDemiPension>(AListe);
}

void IServiceTests::VerifierBaseADistance(TypeGenreVerification AGenreVerification,
                                          std::vector<uint32_t>& ATableauCoursRepares, bool& AResult, QString& ARefus)
{
    TResultatVerificationBase r;
    // What the run met travels back also when it raised.
    const auto rendre = qScopeGuard([&] {
        // Runs on a normal return and on an exception alike. The guard is declared after r, so it
        // is destroyed first and can still read it.
        ATableauCoursRepares = r.CoursRepares;
        AResult = r.Trouve;
        // A status that tests true is a success and gives an empty text.
        ARefus = r.Refus ? QString() : r.Refus.Message();
    });
    VerifierBase(AGenreVerification, TCollaborateursVerificationBase(), r);
}

IPtr<IServiceTests> DonnerServiceTests(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceTests>(AListe);
}

bool IgnorerBlocParametresDemiPensionObsolete(IFormatter* AFormatter)
{
    constexpr int32_t Taille = 8 + 8 + 2 + 2;
    TStream* flux = AFormatter->GetStream();
    // With 19 bytes left the stream jumps to its end and the answer is false; with exactly 20 the
    // block is read.
    if (flux->GetSize() - flux->GetPosition() < Taille) {
        flux->Seek(flux->GetSize(), TSeekOrigin::soBeginning);
        return false;
    }
    uint8_t octets[Taille];
    AFormatter->ReadBuffer(octets, 8);
    AFormatter->ReadBuffer(octets + 8, 8);
    AFormatter->ReadBuffer(octets + 16, 2);
    AFormatter->ReadBuffer(octets + 18, 2);
    return true;
}

} // namespace orv
