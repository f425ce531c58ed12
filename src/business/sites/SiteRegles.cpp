#include "business/sites/SiteRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "business/sites/Sites.h"
#include "business/sites/UsedSites.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

namespace {

uint32_t SiteDeLaSalleCourante()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    return base && base->XiRessource() ? NumeroSiteDeSalle(base->XiRessource()->_Courant()->Numero()) : 0;
}

} // namespace

uint32_t TSite::ChercherNom(const QString& ANom)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TXiSite* sites = base ? base->XiSite() : nullptr;
    if (!sites)
        return 0;
    TypeChaineCourte<TSites::TailleMaxNomSite> cherche;
    cherche.DepuisChaine(ANom);
    const QString nom = cherche.EnChaine();
    for (auto it = sites->Numeros(); it.Suivant();)
        if (sites->GetNom(it.Courant()) == nom)
            return it.Courant();
    return 0;
}

void TSite::SitesDuCoursCourant(std::set<uint32_t>& ASites, const TypeDomaine& ADomaine, bool AbSiAutreQueSalle)
{
    TSites* s = DonnerTSites();
    if (!s)
        return;
    uint32_t site = 0;
    Possede<TUsedSites> salles;
    (void)s->GetUsedSitesDeCoursCourant(site, salles, ADomaine);
    if (AbSiAutreQueSalle) {
        if (site != 0 && site != SiteDeLaSalleCourante())
            ASites.insert(site);
        return;
    }
    if (site != 0)
        ASites.insert(site);
    else if (salles)
        salles->NumerosDeSite(ASites);
}

std::vector<uint32_t> TSite::SitesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AbSiAutreQueSalle)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base || !base->XiCours())
        return {};
    TGardeCurseur garde(base->XiCours()->_Courant());
    if (!base->XiCours()->_Courant()->Acceder(ANumeroCours))
        return {};
    std::set<uint32_t> sites;
    SitesDuCoursCourant(sites, ADomaine, AbSiAutreQueSalle);
    return std::vector<uint32_t>(sites.begin(), sites.end());
}

TColor TSite::CouleurSiteDuCoursCourant(const TypeDomaine& ADomaine, bool AbSiteSalleCourante)
{
    TSites* s = DonnerTSites();
    if (!s)
        return clBtnFace;
    uint32_t site = 0;
    Possede<TUsedSites> salles;
    if (!s->GetUsedSitesDeCoursCourant(site, salles, ADomaine))
        return clBtnFace;
    if (site == 0) {
        if (AbSiteSalleCourante)
            site = SiteDeLaSalleCourante();
        else if (!salles || !salles->NumeroSitePremierUtilise(site))
            return clBtnFace;
    }
    return s->GetCouleurSite(site);
}

TColor TSite::CouleurSiteDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AbSiteSalleCourante)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base || !base->XiCours())
        return clBtnFace;
    TGardeCurseur garde(base->XiCours()->_Courant());
    if (!base->XiCours()->_Courant()->Acceder(ANumeroCours))
        return clBtnFace;
    return CouleurSiteDuCoursCourant(ADomaine, AbSiteSalleCourante);
}

} // namespace orv
