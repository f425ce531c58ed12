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
    void VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                      bool& AResult) override
    {
        Relayer(&IServiceTests::VerifierBase, AGenreVerification, ATableauCoursRepares, AResult);
    }
    void EcrireInfosVerificationsBase() override { Relayer(&IServiceTests::EcrireInfosVerificationsBase); }
};

} // namespace

const TOperationsService& OperationsServiceTests()
{
    static const TOperationsService o = [] {
        TOperationsService l(IServiceTests::IID, QStringLiteral("IServiceTests"));
        l.Ajouter("VerifierBase", &IServiceTests::VerifierBase,
                  {"AGenreVerification", Sortant("ATableauCoursRepares"), Sortant("AResult")});
        l.Ajouter("EcrireInfosVerificationsBase", &IServiceTests::EcrireInfosVerificationsBase, {});
        l.DefinirConcentrateur<TConcentrateurServiceTests>();
        return l;
    }();
    return o;
}

IPtr<TProxyAutoServiceInvocable> CreerProxyServiceTests(TBaseXiOV* ABase)
{
    IPtr<TProxyAutoServiceInvocable> p = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceTests());
    if (ABase)
        AssocierSerialisateurNumeroArticle(*p, QStringLiteral("VerifierBase"), QStringLiteral("ATableauCoursRepares.Elements"),
                                           ABase->XiCours());
    return p;
}

} // namespace orv
