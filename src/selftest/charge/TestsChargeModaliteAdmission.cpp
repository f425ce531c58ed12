/*
 * Creates, relabels and deletes admission modes through their service in the open base. The
 * creation records an identity, and the two other tests name the creation class and the
 * admission-mode table, then act on one number at a time.
 */
#include "selftest/charge/TestsChargeModaliteAdmission.h"

#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

int32_t TTestDeChargeCreationModalitesAdmission::GetNbreEntitesACreer()
{
    // A window count of 100 gives 20, a count of 7 stays 7.
    return std::min(20, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationModalitesAdmission::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceModaliteAdmission(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("CM_"), 60), numero);
    // The service fills in a number only, so the identity to record and the label to show are both
    // looked up in the table from it.
    AIdent = base.XiModaliteAdmission()->NumeroEnIdent(numero);
    AResumeContenu = QString(base.XiModaliteAdmission()->Get(numero).Libelle);
}

void TTestDeChargeModificationModalitesAdmissionCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiModaliteAdmission();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationModalitesAdmission")};
}

void TTestDeChargeModificationModalitesAdmissionCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    // The drawn label is kept in the summary and sent from there, so the report shows exactly the
    // text requested. It has the same prefix and length argument as in the creation.
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("CM_"), 60);
    DonnerServiceModaliteAdmission(base.ListeProxies())->ModifierLibelle(ANumero, AResumeContenu);
}

void TTestDeChargeSuppressionModalitesAdmissionCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiModaliteAdmission();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationModalitesAdmission");
}

void TTestDeChargeSuppressionModalitesAdmissionCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceModaliteAdmission(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
