/*
 * Creates classes of random size, switches their links off and on, then deletes them, through the
 * class service. Classes live in the resource table, which also holds teachers and rooms, so the
 * later stages name the creation test as well as the table.
 */
#include "selftest/charge/TestsChargeClasse.h"

#include "business/services/ServicesRessources.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationClasses::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const uint32_t effectif = uint32_t(RandomRange(25, 200));
    uint32_t numero = 0;
    DonnerServiceClasse(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 16), RandomStringAvecPrefixe(QStringLiteral("CN_"), 30),
                effectif, numero);
    // The expected kind is passed because the table mixes several kinds of resource; the helper
    // also fills in the summary.
    AIdent = IdentRessourceCreeDeGenre(base, numero, TypeGenreRessource::Classe, AResumeContenu);
}

void TTestDeChargeModificationClassesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationClasses")};
}

void TTestDeChargeModificationClassesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    // One service serves the four calls. Each setting is requested as false, then true, so both
    // paths run and true is the last request. The values returned by the first two calls are
    // dropped.
    const IPtr<IServiceClasse> service = DonnerServiceClasse(BaseTestsCharge().ListeProxies());
    (void)service->ModifierLiensSelonEleves(ANumero, false);
    (void)service->ModifierLiensSelonEleves(ANumero, true);
    // Unlike the calls above, this pair takes no article number, so it is not aimed at ANumero.
    service->ModifierLiensAutresClasses(false);
    service->ModifierLiensAutresClasses(true);
}

void TTestDeChargeSuppressionClassesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationClasses");
}

void TTestDeChargeSuppressionClassesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceClasse(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
