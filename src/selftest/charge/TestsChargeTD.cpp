/*
 * Creates, modifies and deletes TD groups through the TD service, one per call, while the
 * inherited standard runs do the looping, counting and error lines. The creation hands back an
 * identity, which its run remembers. The other two classes name the creation class and the
 * resource table, so that their runs can find those identities and pass each article's number back
 * here.
 */
#include "selftest/charge/TestsChargeTD.h"

#include "business/services/ServicesRessources.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationTDs::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    // Without a partition nothing is created, and number 0 fails the kind check below.
    if (const uint32_t partitions = base.XiPartition()->NombreArticles(); partitions > 0) {
        // Draws from 1 up to the count less one, number 0 being excluded: 5 articles give 1 to 4.
        const uint32_t partition = RandomNumeroXi(partitions, false);
        const uint32_t effectif = uint32_t(Random(2147483647));
        DonnerServiceTD(base.ListeProxies())
            ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 16),
                    RandomStringAvecPrefixe(QStringLiteral("CN_"), 30), partition, true, effectif, numero);
    }
    AIdent = IdentRessourceCreeDeGenre(base, numero, TypeGenreRessource::TD, AResumeContenu);
}

void TTestDeChargeModificationTDsCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    // Must match the text NomClasse returns in the creation class, since the list is looked up by
    // that name.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationTDs")};
}

void TTestDeChargeModificationTDsCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    const IPtr<IServiceTD> service = DonnerServiceTD(BaseTestsCharge().ListeProxies());
    // Set and then cleared, so each pass makes two service calls and leaves the flag off.
    service->ModifierHorsEnseignement(ANumero, true);
    service->ModifierHorsEnseignement(ANumero, false);
}

void TTestDeChargeSuppressionTDsCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationTDs");
}

void TTestDeChargeSuppressionTDsCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceTD(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
