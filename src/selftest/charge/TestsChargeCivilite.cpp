/*
 * Runs civilities through creation, renaming and deletion, with the creation test's class name as
 * the link between the stages. Creation reports an identity, whereas renaming and deletion receive
 * an article number in the same table. Names drawn at creation and at renaming share one length
 * limit.
 */
#include "selftest/charge/TestsChargeCivilite.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {
constexpr int32_t KMaxCivilites = 10;
// A civility's name holds at most 5 characters.
constexpr int32_t KLongueurNom = 5;
} // namespace

int32_t TTestDeChargeCreationCivilites::GetNbreEntitesACreer()
{
    // A count of 4 stays 4, and 50 becomes 10.
    return std::min(KMaxCivilites, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationCivilites::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceCivilite(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QString(), KLongueurNom), numero);
    TXiCivilite* civilites = base.XiCivilite();
    AIdent = civilites->NumeroEnIdent(numero);
    // Read back from the table, so the summary shows the name as stored.
    AResumeContenu = QString(civilites->Get(numero).Nom);
}

void TTestDeChargeModificationCivilitesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiCivilite();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationCivilites")};
}

void TTestDeChargeModificationCivilitesCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    // The summary is set before the service call and the same string is sent, so it already holds
    // the requested name if ModifierNom throws.
    AResumeContenu = RandomStringAvecPrefixe(QString(), KLongueurNom);
    DonnerServiceCivilite(BaseTestsCharge().ListeProxies())->ModifierNom(ANumero, AResumeContenu);
}

void TTestDeChargeSuppressionCivilitesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiCivilite();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationCivilites");
}

void TTestDeChargeSuppressionCivilitesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceCivilite(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
