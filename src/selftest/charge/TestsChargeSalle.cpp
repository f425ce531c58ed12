/*
 * Creates rooms through the room service, modifies them and deletes them, one room per call. The
 * run loops are in the Std base classes, which call these overrides for each item. Creation hands
 * back the room's identity; the two later tests name the creation test by its class name to get
 * those identities, and receive each one already turned into a number.
 */
#include "selftest/charge/TestsChargeSalle.h"

#include "business/services/ServicesRessources.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/referentiel/Site.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {
// The rooms every modification makes as the room's group, then deletes.
constexpr int KSallesDuGroupe = 4;
} // namespace

void TTestDeChargeCreationSalles::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceSalle(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CC_"), 16), RandomStringAvecPrefixe(QStringLiteral("CN_"), 30),
                Random(2147483647), numero);
    // Creer yields a number, but what is kept is the identity, because the later tests turn
    // identities back into numbers through XiRessource before each call.
    AIdent = IdentRessourceCreeDeGenre(base, numero, TypeGenreRessource::Salle, AResumeContenu);
}

void TTestDeChargeModificationSallesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    // This string is the key under which the created identities are looked up, so it has to stay
    // equal to what NomClasse of the creation test returns.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationSalles")};
}

void TTestDeChargeModificationSallesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceSalle> service = DonnerServiceSalle(base.ListeProxies());
    const int32_t sites = int32_t(base.XiSite()->NombreArticles());
    // Without any site in the base there is no number to draw, so both site changes are skipped
    // and the rest still runs.
    if (sites > 0)
        service->ModifierSite(ANumero, uint32_t(RandomRange(1, sites)));
    service->ModifierNombreSalles(ANumero, uint32_t(RandomRange(5, 2147483647)));
    TTableauNumeros salles;
    for (int i = 0; i < KSallesDuGroupe; ++i) {
        uint32_t salle = 0;
        service->Creer(RandomStringAvecPrefixe(QStringLiteral("CC2_"), 16),
                       RandomStringAvecPrefixe(QStringLiteral("CN2_"), 30), Random(2147483647), salle);
        // These numbers live only in this vector and not in the list of created identities, so the
        // deletion test does not see these rooms; SupprimerTableau at the end has to come after
        // every call that uses them.
        salles.push_back(salle);
    }
    service->GenererSallesDuGroupe(ANumero, salles, DomainePlein);
    service->DissocierLesSallesDuGroupe(ANumero);
    uint32_t libelle = 0;
    service->AjouterLibelleSalle(ANumero, RandomStringAvecPrefixe(QStringLiteral("CL_"), 73), false, libelle);
    service->ModifierEmailResponsable(ANumero, RandomStringAvecPrefixe(QStringLiteral("CL_"), 60));
    (void)service->ModifierNBSalleDuTableau(salles, uint32_t(RandomRange(2, 2147483647)), KContinuerSiErreur);
    if (sites > 0)
        (void)service->ModifierSiteDuTableau(salles, uint32_t(RandomRange(1, sites)), KContinuerSiErreur);
    service->ModifierGroupeDeSalleDuTableau(salles, ANumero, KContinuerSiErreur);
    (void)service->SupprimerTableau(salles, KContinuerSiErreur);
}

void TTestDeChargeSuppressionSallesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationSalles");
}

void TTestDeChargeSuppressionSallesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceSalle(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
