/*
 * Builds the fixtures of the calculation tests by calling the services of the open test base, and
 * fails the running test as soon as a step gives no usable result. The helpers all reach the base
 * through BaseOV, and the numbers they return chain them: a group's number goes into the creation
 * of its rooms, room numbers into a course, the course's number into a later addition. A group
 * must therefore exist before its rooms, and a course before anything is added to it.
 */
#include "selftest/calcul/TestCalcul.h"

#include "business/services/EnveloppesCours.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "business/sites/SiteRegles.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "values/temps/Domaine.h"

namespace orv {

TypeDomaine TTestCalcul::Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// A dynamic_cast of a null pointer gives null, so having no base and having a base of another kind
// both end in the exception, and callers can use the reference unchecked.
TBaseXiOV& TTestCalcul::BaseOV() const
{
    auto* base = dynamic_cast<TBaseXiOV*>(BaseXi());
    if (!base)
        throw EInvalidOperation(QStringLiteral("La base de test n'est pas une base d'emploi du temps"));
    return *base;
}

uint32_t TTestCalcul::CreerProfesseurNomme(const QString& ANom)
{
    // Starts at 0, which stands for no record, so a creation that leaves it unfilled fails the
    // check below.
    uint32_t numero = 0;
    DonnerServiceProfesseur(BaseOV().ListeProxies())->Creer(ANom, ANom, QStringLiteral("Prénom"), 0, numero);
    Check(numero != 0);
    return numero;
}

uint32_t TTestCalcul::CreerSalleNommee(const QString& ANom, uint32_t AGroupe)
{
    const IPtr<IServiceSalle> service = DonnerServiceSalle(BaseOV().ListeProxies());
    uint32_t numero = 0;
    service->Creer(ANom, ANom, 0, numero);
    Check(numero != 0);
    if (AGroupe != 0)
        service->ModifierGroupeDeSalleDuTableau({numero}, AGroupe, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    return numero;
}

uint32_t TTestCalcul::CreerGroupeDeSalles(const QString& ANom, uint32_t ANombreSalles)
{
    const IPtr<IServiceSalle> service = DonnerServiceSalle(BaseOV().ListeProxies());
    uint32_t numero = 0;
    service->Creer(ANom, ANom, 0, numero);
    // With 0 or 1 the second call is skipped and the room keeps the count its creation gave it.
    if (ANombreSalles > 1)
        service->ModifierNombreSalles(numero, ANombreSalles);
    Check(numero != 0);
    return numero;
}

uint32_t TTestCalcul::CreerCoursPlace(uint32_t AJour, uint32_t APlace, const TypeDomaine& ADomaine,
                                      const std::vector<uint32_t>& ARessources, uint32_t ADuree)
{
    TBaseXiOV& base = BaseOV();
    // A result without a value becomes 0 and is caught by the check that follows.
    const uint32_t cours =
        CreerCoursAvecRessourcesViaService(base, base.XiMatiere()->FNumeroArticleVide, ADuree, ARessources, ADomaine,
                                           true)
            .ValeurOu(0);
    Check(cours != 0);
    uint32_t destination = 0;
    uint32_t horsPlacement = 0;
    // The service wants a place of the week, not of the day: with 10 places per day, day 1 and
    // place 2 give 1 * 10 + 2 = 12.
    DonnerServiceCours(base.ListeProxies())
        ->ModifierPlaceSurDomaine(cours, destination, horsPlacement, AJour * base.ParametresTemps()->PlacesParJour() + APlace,
                                  TypeEtatCours::Pose, ADomaine, true, true, true, TypeEnsembleEtatCours{TypeEtatCours::Impose},
                                  ADomaine, false);
    // The service reports which course received the placement; requiring the same number ensures
    // that the one returned is the placed course.
    Check(destination == cours);
    return cours;
}

void TTestCalcul::AjouterRessourceAuCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = BaseOV();
    const IPtr<IServiceCours> service = DonnerServiceCours(base.ListeProxies());
    bool leve = false;
    try {
        // A room group stands for several rooms: on a course that already has it, its addition
        // asks for one more of its rooms, which the course service does as the addition of a
        // room group (its plain addition refuses weeks the resource already has).
        if (base.RequetesSalles()->EstUnGroupeDeSalles(ARessource)
            && !base.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource).empty())
            service->AjouterGroupeDeSalles(ACours, ARessource, ADomaine);
        else
            service->AjouterRessource(ACours, ARessource, ADomaine, false);
    } catch (const Exception&) {
        // A refusal by either call is turned into a failed check instead of leaving the helper as
        // an exception.
        leve = true;
    }
    Check(!leve);
}

void TTestCalcul::AffecterSiteASalle(uint32_t ASalle, const QString& ANomSite)
{
    TBaseXiOV& base = BaseOV();
    // Looked up by name first, so that two rooms given the same site name share one site; 0 means
    // none was found.
    uint32_t site = TSite::ChercherNom(base, ANomSite);
    if (site == 0) {
        DonnerServiceSite(base.ListeProxies())->Creer(ANomSite, 0, false, site);
        Check(site != 0);
    }
    DonnerServiceSalle(base.ListeProxies())->ModifierSite(ASalle, site);
}

} // namespace orv
