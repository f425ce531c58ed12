/*
 * Creates teacher statuses with random quotas, modifies them and deletes them through the status
 * service. The loops, messages and verdicts come from the Std base classes, and an exception from
 * a service call ends only the current item. Creation passes on identities, which the other two
 * tests fetch under the creation test's class name and receive as numbers of the
 * XiStatutProfesseur table.
 */
#include "selftest/charge/TestsChargeStatutProfesseur.h"

#include "domain/referentiel/StatutProfesseur.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {
// A quota in minutes below the equivalent of 500,000 centihours.
int32_t QuotiteAuHasard()
{
    // A centihour is a hundredth of an hour, so 500,000 of them are 5,000 hours or 300,000
    // minutes, and the draw goes from 0 to 299,999.
    return int32_t(Random(uint32_t(TCustomTime::CentihourToMinute(500000))));
}
} // namespace

int32_t TTestDeChargeCreationStatutsProfesseurs::GetNbreEntitesACreer()
{
    return std::min(10, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationStatutsProfesseurs::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    // Drawing into locals fixes the order of the three draws; written as arguments of Creer, their
    // order of evaluation would be unspecified.
    const int32_t quotite = QuotiteAuHasard();
    const int32_t t1 = QuotiteAuHasard();
    const int32_t t3 = QuotiteAuHasard();
    uint32_t numero = 0;
    DonnerServiceStatutProfesseur(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("SPN_"), 30), quotite, t1, t3, numero);
    AIdent = base.XiStatutProfesseur()->NumeroEnIdent(numero);
    AResumeContenu = QString(base.XiStatutProfesseur()->Get(numero).Nom);
}

void TTestDeChargeModificationStatutsProfesseursCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                       QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiStatutProfesseur();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationStatutsProfesseurs")};
}

void TTestDeChargeModificationStatutsProfesseursCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    const IPtr<IServiceStatutProfesseur> service = DonnerServiceStatutProfesseur(BaseTestsCharge().ListeProxies());
    service->ModifierNom(ANumero, RandomStringAvecPrefixe(QStringLiteral("SPN_"), 30));
    service->ModifierDomaineApplication(ANumero, DomainePlein);
    service->ModifierDefaut(ANumero, true);
    // Clearing the mark just after setting it exercises both directions and leaves the modified
    // status without it.
    service->ModifierDefaut(ANumero, false);
    // The bound is the largest int32_t, and the draw stays below it, so the cast cannot turn the
    // limit negative.
    service->ModifierMaxT1ParSemaine(ANumero, int32_t(Random(2147483647)));
    service->ModifierMaxT1ParCycle(ANumero, int32_t(Random(2147483647)));
}

void TTestDeChargeSuppressionStatutsProfesseursCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                      QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiStatutProfesseur();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationStatutsProfesseurs");
}

void TTestDeChargeSuppressionStatutsProfesseursCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceStatutProfesseur(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
