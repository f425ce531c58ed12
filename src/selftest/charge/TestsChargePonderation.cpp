/*
 * Creates weightings with random values, changes them and deletes them through the weighting
 * service of the open test base. The number the service gives at creation leads to the identifier
 * handed back, and later runs receive a number to work on.
 */
#include "selftest/charge/TestsChargePonderation.h"

#include "data/acces/ServicesOV.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {
// The largest signed 32-bit value, shared by creation and modification so that both draw with the
// same limit.
constexpr uint32_t KValeurMax = 2147483647;
} // namespace

void TTestDeChargeCreationPonderation::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServicePonderation(base.ListeProxies())->Creer(Random(KValeurMax), numero);
    AIdent = base.XiPonderation()->NumeroEnIdent(numero);
    // The summary is the number written as text; the value drawn is not kept.
    AResumeContenu = QString::number(numero);
}

void TTestDeChargeModificationPonderationsCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiPonderation();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationPonderation")};
}

// The summary parameter is left unnamed because the new value is not reported: the caller's string
// stays as it was.
void TTestDeChargeModificationPonderationsCrees::RunExecElementaire(uint32_t ANumero, QString&)
{
    DonnerServicePonderation(BaseTestsCharge().ListeProxies())->ModifierValeur(ANumero, Random(KValeurMax));
}

void TTestDeChargeSuppressionPonderationsCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiPonderation();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationPonderation");
}

void TTestDeChargeSuppressionPonderationsCrees::Supprimer(uint32_t ANumero)
{
    DonnerServicePonderation(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
