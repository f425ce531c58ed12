/*
 * Creates programmes, changes them and deletes them through the programme service, with teachers,
 * classes and a subject taken from the open test base. The change test associates a service with
 * the programme and removes it in the same run. Deletion uses the list form of the service call
 * with a single number, and so has a returned result to check.
 */
#include "selftest/charge/TestsChargeProgramme.h"

#include "business/programmes/ServicesProgrammes.h"
#include "domain/cursus/Programme.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {
// The non-empty resources of that kind, less the one whose number a draw among their count gives
// (none when the draw is 0).
std::vector<uint32_t> RessourcesTirees(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    std::vector<uint32_t> ressources = RessourcesNonVidesDeGenre(ABase, AGenre);
    if (!ressources.empty()) {
        // Qualified with the class name because this helper is a free function, outside the test
        // classes that inherit the draw. The test for an empty list comes first, as the upper
        // bound would otherwise be -1.
        if (const auto retiree = uint32_t(TTestDeCharge::RandomRange(0, int32_t(ressources.size()) - 1)); retiree != 0)
            ressources.erase(std::remove(ressources.begin(), ressources.end(), retiree), ressources.end());
    }
    return ressources;
}
} // namespace

void TTestDeChargeCreationProgramme::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const std::vector<uint32_t> professeurs = RessourcesNonVidesDeGenre(base, TypeGenreRessource::Professeur);
    // A base without teachers does not stop the creation: the programme is then created with
    // teacher number 0.
    const uint32_t professeur =
        professeurs.empty() ? 0 : professeurs[size_t(RandomRange(1, int32_t(professeurs.size()) - 1))];
    uint32_t numero = 0;
    DonnerServiceProgramme(base.ListeProxies())
        ->Creer(professeur, RandomStringAvecPrefixe(QStringLiteral("CN_"), 40), numero);
    AIdent = base.XiProgramme()->NumeroEnIdent(numero);
    AResumeContenu = base.XiProgramme()->Get(numero).Nom;
}

void TTestDeChargeModificationProgrammeCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiProgramme();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationProgramme")};
}

void TTestDeChargeModificationProgrammeCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceProgramme> service = DonnerServiceProgramme(base.ListeProxies());
    service->ModifierNom(ANumero, RandomStringAvecPrefixe(QStringLiteral("_"), 40));
    // Even draws give true and odd ones false: 4 deploys the programme, 7 does not.
    service->ModifierDeploiement(ANumero, Random(10) % 2 == 0);
    const uint32_t matiere = RandomNumeroXi(base.XiMatiere()->NombreArticles(), false);
    const std::vector<uint32_t> classes = RessourcesTirees(base, TypeGenreRessource::Classe);
    const std::vector<uint32_t> professeurs = RessourcesTirees(base, TypeGenreRessource::Professeur);
    // Number 0 stands for no subject, and without a subject no service is associated.
    if (matiere != 0)
        service->AssocierUnService(ANumero, classes, professeurs, matiere);
    // Runs in both cases, also when nothing was associated just before.
    service->EnleverLeServiceAssocie(ANumero);
}

void TTestDeChargeSuppressionProgrammeCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiProgramme();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationProgramme");
}

void TTestDeChargeSuppressionProgrammeCrees::Supprimer(uint32_t ANumero)
{
    // The result goes to LeverSiErreur instead of being dropped, because the list call reports
    // errors in its return value.
    LeverSiErreur(DonnerServiceProgramme(BaseTestsCharge().ListeProxies())->SupprimerTableau({ANumero}, KContinuerSiErreur));
}

} // namespace orv
