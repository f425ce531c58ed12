/*
 * Creates sub-families, renames them and deletes them, each with a family of its own. Creation
 * makes the family first, since its number is needed to create the sub-family, and deletion takes
 * both away. Only the sub-family's identity is kept between the tests; the family is found again
 * through the sub-family's record.
 */
#include "selftest/charge/TestsChargeSousFamille.h"

#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>

namespace orv {

int32_t TTestDeChargeCreationSousFamilles::GetNbreEntitesACreer()
{
    // The cap holds for both the target of the run and the count in the creation's title, as both
    // call this method: a window count of 250 gives 100, one of 40 stays 40.
    return std::min(100, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationSousFamilles::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    // A family of one of the seven element genres, made for the sub-family.
    uint32_t famille = 0;
    // Random(7) draws 0 to 6. If this call throws, no sub-family is tried and no identity is
    // recorded.
    DonnerServiceFamille(base.ListeProxies())
        ->Creer({TypeGenreFamilles(Random(7))}, RandomStringAvecPrefixe(QStringLiteral("_"), 30), famille);
    uint32_t numero = 0;
    DonnerServiceSousFamille(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("_"), 30), famille, numero);
    AIdent = base.XiSousFamille()->NumeroEnIdent(numero);
    AResumeContenu = base.XiSousFamille()->Get(numero).Nom;
}

void TTestDeChargeModificationSousFamillesCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                 QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiSousFamille();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationSousFamilles")};
}

void TTestDeChargeModificationSousFamillesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    DonnerServiceSousFamille(BaseTestsCharge().ListeProxies())
        ->ModifierNom(ANumero, RandomStringAvecPrefixe(QStringLiteral("SFN_"), 30));
}

void TTestDeChargeSuppressionSousFamillesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiSousFamille();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationSousFamilles");
}

void TTestDeChargeSuppressionSousFamillesCrees::Supprimer(uint32_t ANumero)
{
    // The family its creation made goes with it.
    TBaseXiOV& base = BaseTestsCharge();
    // The family number has to be read before the deletion, while the sub-family's record can
    // still be reached by its number. If deleting the sub-family throws, its family is left in
    // place.
    const uint32_t famille = base.XiSousFamille()->Get(ANumero).NumeroFamille;
    DonnerServiceSousFamille(base.ListeProxies())->Supprimer(ANumero);
    DonnerServiceFamille(base.ListeProxies())->Supprimer(famille);
}

} // namespace orv
