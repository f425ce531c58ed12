/*
 * Creates course groupings with short random names and deletes them through the grouping service.
 * Deletion works on the records of the creation test, which it designates by class name.
 */
#include "selftest/charge/TestsChargeRegroupementCours.h"

#include "data/acces/ServicesOV.h"
#include "domain/matieres/RegroupementCours.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

int32_t TTestDeChargeCreationRegroupementCours::GetNbreEntitesACreer()
{
    // A window count of 200 gives 50, and a count of 20 stays 20.
    return std::min(50, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationRegroupementCours::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceRegroupementCours(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("_"), 8), numero);
    AIdent = base.XiRegroupementCours()->NumeroEnIdent(numero);
    // The summary is the name read back from the table, not the random string that was sent.
    AResumeContenu = QString(base.XiRegroupementCours()->Get(numero).Nom);
}

void TTestDeChargeSuppressionRegroupementCoursCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                    QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRegroupementCours();
    // Has to match the string returned by NomClasse() in the creation test.
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationRegroupementCours");
}

void TTestDeChargeSuppressionRegroupementCoursCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceRegroupementCours(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
