/*
 * Exercises the country table of the open test base by creating, changing and deleting records
 * through the country service. The creation test hands back an identifier and a summary for each
 * record. The other two tests fetch no records themselves: they give the table and the name of the
 * creation class, then work on the number they receive.
 */
#include "selftest/charge/TestsChargePays.h"

#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/Pays.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

int32_t TTestDeChargeCreationPays::GetNbreEntitesACreer()
{
    // Caps the inherited count: a window count of 100 gives 30, a count of 12 stays 12.
    return std::min(30, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationPays::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServicePays(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CL_"), 30), RandomStringAvecPrefixe(QStringLiteral("CN_"), 30),
                RandomStringAvecPrefixe(QString(), 3), numero);
    // The service fills numero during Creer, so the identifier and the name can only be read after
    // that call.
    AIdent = base.XiPays()->NumeroEnIdent(numero);
    AResumeContenu = base.XiPays()->Get(numero).Nom;
}

void TTestDeChargeModificationPaysCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiPays();
    // Must stay equal to the string NomClasse() returns in the creation test, since nothing checks
    // the match at compile time.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationPays")};
}

void TTestDeChargeModificationPaysCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServicePays> service = DonnerServicePays(base.ListeProxies());
    // The new name is put in the summary first, then passed on, so the summary and the name sent
    // are the same string.
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("ML_"), 30);
    service->ModifierNom(ANumero, AResumeContenu);
    service->ModifierNationalite(ANumero, RandomStringAvecPrefixe(QStringLiteral("MN_"), 30));
    service->ModifierCode(ANumero, RandomStringAvecPrefixe(QString(), 3));
}

void TTestDeChargeSuppressionPaysCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiPays();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationPays");
}

void TTestDeChargeSuppressionPaysCrees::Supprimer(uint32_t ANumero)
{
    DonnerServicePays(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
