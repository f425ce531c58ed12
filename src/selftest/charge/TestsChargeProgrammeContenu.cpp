/*
 * Creates programme contents, changes them and deletes them through their own service. Each
 * content is created inside a programme, whose number is drawn from the count of the programme
 * table, so this test builds on programmes already in the base. The number received from the
 * service then gives the identifier and the stored name.
 */
#include "selftest/charge/TestsChargeProgrammeContenu.h"

#include "business/programmes/ServicesProgrammes.h"
#include "domain/cursus/Programme.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationProgrammeContenu::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceProgrammeContenu(base.ListeProxies())
        ->Creer(RandomNumeroXi(base.XiProgramme()->NombreArticles(), false),
                RandomStringAvecPrefixe(QStringLiteral("CN_"), 20), numero);
    // The identifier and the name are looked up by the number that Creer has just written, so
    // these lines must stay after it.
    AIdent = base.XiProgrammeContenu()->NumeroEnIdent(numero);
    AResumeContenu = base.XiProgrammeContenu()->Get(numero).Nom;
}

void TTestDeChargeModificationProgrammeContenuCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                     QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiProgrammeContenu();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationProgrammeContenu")};
}

void TTestDeChargeModificationProgrammeContenuCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    const IPtr<IServiceProgrammeContenu> service = DonnerServiceProgrammeContenu(BaseTestsCharge().ListeProxies());
    service->ModifierNom(ANumero, RandomStringAvecPrefixe(QStringLiteral("_"), 20));
    service->ModifierDescription(ANumero, RandomStringAvecPrefixe(QStringLiteral("_"), 80));
    // The draw has 1 as its lower bound, so zero sessions is not among the values tried.
    service->ModifierNbSeance(ANumero, RandomRange(1, 99));
}

void TTestDeChargeSuppressionProgrammeContenuCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                    QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiProgrammeContenu();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationProgrammeContenu");
}

void TTestDeChargeSuppressionProgrammeContenuCrees::Supprimer(uint32_t ANumero)
{
    // A list of one number is deleted; the result is passed to LeverSiErreur so that an error it
    // holds is not lost.
    LeverSiErreur(
        DonnerServiceProgrammeContenu(BaseTestsCharge().ListeProxies())->SupprimerTableau({ANumero}, KContinuerSiErreur));
}

} // namespace orv
