/*
 * Runs curricula through creation, a change of label and code, and deletion. The service hands
 * back an article number, which creation converts into the identity it reports; the later stages
 * work on numbers again.
 */
#include "selftest/charge/TestsChargeCursus.h"

#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationCursus::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    // The lengths, 50 for the label and 20 for the code, are the ones the change test uses too.
    DonnerServiceCursus(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CL_"), 50), RandomStringAvecPrefixe(QStringLiteral("CC_"), 20),
                numero);
    AIdent = base.XiCursus()->NumeroEnIdent(numero);
    AResumeContenu = base.XiCursus()->Get(numero).Libelle;
}

void TTestDeChargeModificationCursusCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiCursus();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationCursus")};
}

void TTestDeChargeModificationCursusCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    const IPtr<IServiceCursus> service = DonnerServiceCursus(BaseTestsCharge().ListeProxies());
    // The prefix differs from the creation ones, so a changed curriculum can be told from a new
    // one. Label and code are two separate calls: if the second throws, the new label stays.
    service->ModifierLibelle(ANumero, RandomStringAvecPrefixe(QStringLiteral("_"), 50));
    service->ModifierCode(ANumero, RandomStringAvecPrefixe(QStringLiteral("_"), 20));
}

void TTestDeChargeSuppressionCursusCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiCursus();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationCursus");
}

void TTestDeChargeSuppressionCursusCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceCursus(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
