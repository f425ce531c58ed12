/*
 * Creates options inside a partition drawn at random and deletes them through the option service,
 * while the modification test leaves each option as it is. Modification and deletion both hand out
 * the resource table and name the creation test as the origin of their options.
 */
#include "selftest/charge/TestsChargeOption.h"

#include "business/services/ServicesRessources.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationOptions::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    // Without a partition nothing is created, and number 0 fails the kind check below.
    if (const uint32_t partitions = base.XiPartition()->NombreArticles(); partitions > 0) {
        // Drawn inside the guard, so a partition is not asked for among zero rows.
        const uint32_t partition = RandomNumeroXi(partitions, false);
        const uint32_t effectif = uint32_t(RandomRange(25, 200));
        DonnerServiceOption(base.ListeProxies())
            ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 16),
                    RandomStringAvecPrefixe(QStringLiteral("CN_"), 30), partition, effectif, numero);
    }
    // Runs whether or not a partition was found; AResumeContenu is set nowhere else in this
    // method, so the summary depends on this call.
    AIdent = IdentRessourceCreeDeGenre(base, numero, TypeGenreRessource::Option, AResumeContenu);
}

void TTestDeChargeModificationOptionsCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    // Options are reached through the resource table, so the numbers handled here are resource
    // numbers.
    AXi = BaseTestsCharge().XiRessource();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationOptions")};
}

void TTestDeChargeModificationOptionsCrees::RunExecElementaire(uint32_t /*ANumero*/, QString& /*AResumeContenu*/)
{
    // An option has nothing of its own to change: the resource modification changes it.
}

void TTestDeChargeSuppressionOptionsCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationOptions");
}

void TTestDeChargeSuppressionOptionsCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceOption(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
