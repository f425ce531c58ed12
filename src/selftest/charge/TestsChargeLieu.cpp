/*
 * Creates, changes and deletes places through the place service of the open base. The creation
 * records an identity, and the two other tests name the creation class and the place table, then
 * act on one place number at a time.
 */
#include "selftest/charge/TestsChargeLieu.h"

#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/Lieu.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

int32_t TTestDeChargeCreationlieux::GetNbreEntitesACreer()
{
    // A window count of 25 gives 10, a count of 4 stays 4.
    return std::min(10, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationlieux::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    const uint32_t pays = RandomNumeroXi(base.XiPays()->NombreArticles(), false);
    DonnerServiceLieu(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("CL_"), 30), pays, numero);
    // The service hands back a number, while the test records an identity, so the table converts
    // one into the other.
    AIdent = base.XiLieu()->NumeroEnIdent(numero);
    AResumeContenu = base.XiLieu()->Get(numero).Libelle;
}

void TTestDeChargeModificationlieuxCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiLieu();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationlieux")};
}

void TTestDeChargeModificationlieuxCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceLieu> service = DonnerServiceLieu(base.ListeProxies());
    // The summary is filled first and then passed as the new label, so the text reported and the
    // text sent are the same; unlike in the creation, nothing is read back.
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("ML_"), 30);
    service->ModifierLibelle(ANumero, AResumeContenu);
    service->ModifierPays(ANumero, RandomNumeroXi(base.XiPays()->NombreArticles(), false));
}

void TTestDeChargeSuppressionlieuxCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiLieu();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationlieux");
}

void TTestDeChargeSuppressionlieuxCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceLieu(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
