/*
 * Describes the test service's two operations for its automatic proxy and supplies the calling
 * side. A remote VerifierBase is flattened into a genre going out and courses, finding and refusal
 * text coming back, then rebuilt into the usual result.
 */
#include "operations/verification/OperationsServiceTests.h"

#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/OperationsDeclarees.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// The calling side of the test service: each call goes through the proxy.
class TConcentrateurServiceTests : public TConcentrateurServiceInvocable, public virtual IServiceTests
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceTests)
    // The collaborators stay on this side: the run over there shows no waiting box, and its
    // refusal comes back as its text.
    void VerifierBase(TypeGenreVerification AGenreVerification, const TCollaborateursVerificationBase& /*ACollaborateurs*/,
                      TResultatVerificationBase& AResultat) override
    {
        // Emptied first, so nothing from an earlier answer survives if the relayed call raises.
        AResultat = TResultatVerificationBase();
        QString refus;
        // The arguments must follow the order of the names declared in OperationsServiceTests.
        Relayer(&IServiceTests::VerifierBaseADistance, AGenreVerification, AResultat.CoursRepares, AResultat.Trouve,
                refus);
        // The text alone carries success or refusal: an empty one means that nothing was refused.
        AResultat.Refus = refus.isEmpty() ? TStatut::Succes() : TStatut::Echec(refus);
    }
    void EcrireInfosVerificationsBase() override { Relayer(&IServiceTests::EcrireInfosVerificationsBase); }
};

} // namespace

const TOperationsService& OperationsServiceTests()
{
    // Built once, at the first call, then shared by every proxy through the returned reference.
    static const TOperationsService o = [] {
        TOperationsService l(IServiceTests::IID, QStringLiteral("IServiceTests"));
        l.Ajouter("VerifierBase", &IServiceTests::VerifierBaseADistance,
                  {"AGenreVerification", Sortant("ATableauCoursRepares"), Sortant("AResult"), Sortant("ARefus")});
        l.Ajouter("EcrireInfosVerificationsBase", &IServiceTests::EcrireInfosVerificationsBase, {});
        l.DefinirConcentrateur<TConcentrateurServiceTests>();
        return l;
    }();
    return o;
}

IPtr<TProxyAutoServiceInvocable> CreerProxyServiceTests(TBaseXiOV* ABase)
{
    IPtr<TProxyAutoServiceInvocable> p = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceTests());
    // The path's first part must match the parameter name declared above.
    if (ABase)
        AssocierSerialisateurNumeroArticle(*p, QStringLiteral("VerifierBase"), QStringLiteral("ATableauCoursRepares.Elements"),
                                           ABase->XiCours());
    return p;
}

} // namespace orv
