#include "selftest/charge/TestsChargeSite.h"

#include "data/acces/ServicesOV.h"
#include "domain/referentiel/Site.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/tables/TrajetSite.h"

#include <algorithm>

namespace orv {

namespace {
constexpr int32_t KCouleurSiteCree = 16777215;
constexpr int32_t KCouleurSiteModifie = 0;
// The site-wide settings every modification writes: sites active on the breaks, the second
// break active at place 8, at most 2 changes for a teacher and 4 for students.
constexpr int32_t KPause = 2;
constexpr uint32_t KPlacePause = 8;
constexpr uint32_t KMaxChangementsProf = 2;
constexpr uint32_t KMaxChangementsEleves = 4;
constexpr int32_t KDureeTrajet = 8;
} // namespace

int32_t TTestDeChargeCreationSite::GetNbreEntitesACreer()
{
    return std::min(20, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationSite::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceSite(base.ListeProxies())->Creer(RandomStringAvecPrefixe(QStringLiteral("_"), 30), KCouleurSiteCree, false, numero);
    AIdent = base.XiSite()->NumeroEnIdent(numero);
    AResumeContenu = QString(base.XiSite()->Get(numero).Nom);
}

void TTestDeChargeModificationSitesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiSite();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationSite")};
}

void TTestDeChargeModificationSitesCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceSite> service = DonnerServiceSite(base.ListeProxies());
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("_"), 30);
    service->ModifierNom(ANumero, AResumeContenu);
    service->ModifierCouleur(ANumero, KCouleurSiteModifie);
    // Two sites drawn among all of them; with a single site, the travel from it to itself.
    const uint32_t nombreSites = std::max<uint32_t>(1, base.XiSite()->NombreArticles());
    const uint32_t siteA = Random(nombreSites) + 1;
    const uint32_t siteB = Random(nombreSites) + 1;
    // The travel and the site-wide settings may be the planner's own: each is given its value back
    // once the service took the test's, so that the pass leaves the base as it found it.
    if (const uint32_t trajet = base.XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(siteA, siteB); trajet != 0) {
        const int32_t duree = int32_t(base.XiTrajetSite()->Get(trajet).DureeTrajet);
        service->ModifierDureeTrajet(trajet, KDureeTrajet);
        service->ModifierDureeTrajet(trajet, duree);
    }
    const TParametresSite& p = *base.ParametresSite();
    const TypeGenreActivation activation = p.GenreActivation();
    const bool pauseActive = p.FPauseActivation[KPause - 1];
    const uint32_t placePause = p.FPausePosition[KPause - 1];
    const uint32_t changementsProf = p.MaxChangementsProf();
    const uint32_t changementsEleves = p.MaxChangementsEleves();
    service->ModifierActivation(uint8_t(TypeGenreActivation::SurPauses));
    service->ModifierActivationPause(KPause, true);
    service->ModifierPositionPause(KPause, KPlacePause);
    service->ModifierMaxChangementsProf(KMaxChangementsProf);
    service->ModifierMaxChangementsEleves(KMaxChangementsEleves);
    service->ModifierMaxChangementsEleves(changementsEleves);
    service->ModifierMaxChangementsProf(changementsProf);
    service->ModifierPositionPause(KPause, placePause);
    service->ModifierActivationPause(KPause, pauseActive);
    service->ModifierActivation(uint8_t(activation));
}

void TTestDeChargeSuppressionSitesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiSite();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationSite");
}

void TTestDeChargeSuppressionSitesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceSite(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
