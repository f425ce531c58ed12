/*
 * Puts load on the groups of the base that BaseTestsCharge returns. Groups live in the general
 * resource table, so creation checks the genre of what it made, and the other two tests point at
 * XiRessource and rely on the creation test's class name to select groups.
 */
#include "selftest/charge/TestsChargeGroupe.h"

#include "business/services/ServicesRessources.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationGroupes::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const uint32_t effectif = uint32_t(RandomRange(25, 200));
    uint32_t numero = 0;
    DonnerServiceGroupe(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 16), RandomStringAvecPrefixe(QStringLiteral("CN_"), 30),
                effectif, numero);
    // Gives the ident for the new numero and receives AResumeContenu to fill, as nothing else here
    // sets it.
    AIdent = IdentRessourceCreeDeGenre(base, numero, TypeGenreRessource::Groupe, AResumeContenu);
}

void TTestDeChargeModificationGroupesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    // Must match the NomClasse of the creation test; the table alone does not tell groups from
    // other resources.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationGroupes")};
}

void TTestDeChargeModificationGroupesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    // A class made for the purpose becomes a component of the group, leaves it, and goes.
    const uint32_t effectif = uint32_t(RandomRange(20, 200));
    uint32_t classe = 0;
    DonnerServiceClasse(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 16), RandomStringAvecPrefixe(QStringLiteral("CN_"), 30),
                effectif, classe);
    const IPtr<IServiceGroupe> service = DonnerServiceGroupe(base.ListeProxies());
    // The class comes first and the group second. Both are plain uint32_t, so swapped arguments
    // would still compile.
    service->AjouterComposante(classe, ANumero);
    service->SoustraireComposante(classe, ANumero);
    // Comes last, once the class is out of the group, and removes the class, not the group:
    // ANumero stays for later passes and for the deletion test.
    service->Supprimer(classe);
}

void TTestDeChargeSuppressionGroupesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationGroupes");
}

void TTestDeChargeSuppressionGroupesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceGroupe(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
