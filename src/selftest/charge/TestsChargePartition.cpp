/*
 * Tests partitions together with the classes that carry them. Creation first makes a support class
 * and puts the partition on it; deletion removes the partition and then that class, so the pair
 * leaves together. Modification works on a created partition and needs a second class only for the
 * length of one call.
 */
#include "selftest/charge/TestsChargePartition.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Partition.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "services/ressources/ServicesPartitions.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// A class made for the partitions to live on.
uint32_t CreerClasseSupport(TBaseXiOV& ABase)
{
    const uint32_t effectif = uint32_t(TTestDeCharge::RandomRange(25, 200));
    uint32_t classe = 0;
    DonnerServiceClasse(ABase.ListeProxies())
        ->Creer(TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("Cc_"), 16),
                TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("Cn_"), 30), effectif, classe);
    return classe;
}

} // namespace

void TTestDeChargeCreationPartitions::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    // The class comes first because its number goes into the partition's creation. That number is
    // not handed back; deletion finds it again through the partition's NumeroClasse.
    const uint32_t classe = CreerClasseSupport(base);
    uint32_t numero = 0;
    DonnerServicePartition(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("PN_"), 30), classe, numero);
    AIdent = base.XiPartition()->NumeroEnIdent(numero);
    AResumeContenu = base.XiPartition()->Get(numero).Nom;
}

void TTestDeChargeModificationPartitionsCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiPartition();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationPartitions")};
}

void TTestDeChargeModificationPartitionsCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServicePartition> service = DonnerServicePartition(base.ListeProxies());
    // Kept in AResumeContenu because the grouped rename below takes this same text again, next to
    // the new PN2_ name.
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("PN1_"), 30);
    service->ModifierNom(ANumero, AResumeContenu);
    // A copy on a second class, both renamed together, then that class goes with its copy.
    const uint32_t seconde = CreerClasseSupport(base);
    uint32_t copie = 0;
    service->DupliquerPourLaClasse(ANumero, seconde, copie);
    // Read to learn the partition's own class: if that is 12 and the second class is 15, the
    // grouped rename receives {12, 15}.
    const TypePartition partition = base.XiPartition()->Get(ANumero);
    (void)service->ModifierNomPourTableauClasses({partition.NumeroClasse, seconde}, AResumeContenu,
                                                 RandomStringAvecPrefixe(QStringLiteral("PN2_"), 30),
                                                 KContinuerSiErreur);
    // Removes the class made in this call, so repeated modifications do not pile up support
    // classes.
    DonnerServiceClasse(base.ListeProxies())->Supprimer(seconde);
}

void TTestDeChargeSuppressionPartitionsCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiPartition();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationPartitions");
}

void TTestDeChargeSuppressionPartitionsCrees::Supprimer(uint32_t ANumero)
{
    TBaseXiOV& base = BaseTestsCharge();
    // Must be read before the deletion, since NumeroClasse is still needed afterwards to remove
    // the support class.
    const TypePartition partition = base.XiPartition()->Get(ANumero);
    DonnerServicePartition(base.ListeProxies())->Supprimer(ANumero, false);
    DonnerServiceClasse(base.ListeProxies())->Supprimer(partition.NumeroClasse);
}

} // namespace orv
