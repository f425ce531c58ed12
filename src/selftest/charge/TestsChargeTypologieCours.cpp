/*
 * Creates, alters and deletes course types through their service, one per call, under the loops of
 * the standard runs. A created type is handed back as an identity, because the later runs start
 * from the identities remembered under the creation class's name and give these methods the
 * matching table numbers.
 */
#include "selftest/charge/TestsChargeTypologieCours.h"

#include "data/acces/ServicesOV.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {
// White, the colour every changed course type gets.
constexpr int32_t KBlanc = 16777215;
} // namespace

int32_t TTestDeChargeCreationTypologieCours::GetNbreEntitesACreer()
{
    // Caps the target without raising it: 40 becomes 10, and 4 stays 4.
    return std::min(10, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationTypologieCours::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceTypologieCours(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("T"), 13), numero);
    // Needs the number that Creer has just filled in; the name is then read back from the table
    // rather than taken from the draw.
    AIdent = base.XiTypologieCours()->NumeroEnIdent(numero);
    AResumeContenu = base.XiTypologieCours()->Get(numero).Nom;
}

void TTestDeChargeModificationTypologieCoursCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                   QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiTypologieCours();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationTypologieCours")};
}

void TTestDeChargeModificationTypologieCoursCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceTypologieCours> service = DonnerServiceTypologieCours(base.ListeProxies());
    // The new name, at most 13 characters with its prefix, also serves as the summary.
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("TCC_"), 13);
    service->ModifierNom(ANumero, AResumeContenu);
    // A duration below the unplaced place; a grid with an empty week still draws from one value.
    const uint32_t limite = base.ParametresTemps()->NONPLACE();
    // Random(n) gives 0 to n - 1, so a limit of 10 draws 0 to 8. A limit of 0 or 1 draws from one
    // value, 0, which also keeps the unsigned subtraction from wrapping.
    service->ModifierDuree(ANumero, int32_t(Random(limite > 1 ? limite - 1 : 1)));
    service->ModifierCouleur(ANumero, KBlanc);
}

void TTestDeChargeSuppressionTypologieCoursCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiTypologieCours();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationTypologieCours");
}

void TTestDeChargeSuppressionTypologieCoursCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceTypologieCours(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
