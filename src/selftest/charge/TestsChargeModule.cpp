/*
 * Creates modules, changes their label and code, and deletes them, each time through a module
 * service fetched again from the open base's proxies. Creation hands back an ident and the label
 * read from the base; the two later tests name the creation class as the source of their modules.
 */
#include "selftest/charge/TestsChargeModule.h"

#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationModules::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceModule> service = DonnerServiceModule(base.ListeProxies());
    uint32_t numero = 0;
    const QString libelle = RandomStringAvecPrefixe(QStringLiteral("CL_"), 50);
    // An odd draw creates the module with a code, an even one with the label alone: 7 takes the
    // first call, 4 the second.
    if (Random(10) % 2 == 1)
        service->CreerAvecCode(libelle, RandomStringAvecPrefixe(QStringLiteral("CC_"), 20), numero);
    else
        service->Creer(libelle, numero);
    AIdent = base.XiModule()->NumeroEnIdent(numero);
    AResumeContenu = base.XiModule()->Get(numero).Libelle;
}

void TTestDeChargeModificationModulesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiModule();
    // The text has to equal what NomClasse returns in the creation test, so renaming that class
    // means changing it here and in the deletion test.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationModules")};
}

void TTestDeChargeModificationModulesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    const IPtr<IServiceModule> service = DonnerServiceModule(BaseTestsCharge().ListeProxies());
    service->ModifierLibelle(ANumero, RandomStringAvecPrefixe(QStringLiteral("ML_"), 50));
    service->ModifierCode(ANumero, RandomStringAvecPrefixe(QStringLiteral("MC_"), 20));
}

void TTestDeChargeSuppressionModulesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiModule();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationModules");
}

void TTestDeChargeSuppressionModulesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceModule(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
