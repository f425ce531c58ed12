/*
 * Works out which sites a course touches, and the colour that shows them, from the course's own
 * site, the sites of its rooms and the current room. The forms that take a course number move the
 * shared course cursor under a TGardeCurseur and then hand over to the forms that read the current
 * course. Throughout, site 0 means none.
 */
#include "business/sites/SiteRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "business/sites/Sites.h"
#include "business/sites/UsedSites.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Reads the current resource as a room without checking its kind: the caller must have placed the
// resource cursor on a room.
uint32_t SiteDeLaSalleCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource() ? NumeroSiteDeSalle(ABase, ABase.XiRessource()->_Courant()->Numero()) : 0;
}

} // namespace

uint32_t TSite::ChercherNom(TBaseXiOV& ABase, const QString& ANom)
{
    TXiSite* sites = ABase.XiSite();
    if (!sites)
        return 0;
    // The sought name is cut as a stored name is, so a longer text still finds the site it would
    // have been saved as.
    TypeChaineCourte<TSites::TailleMaxNomSite> cherche;
    cherche.DepuisChaine(ANom);
    const QString nom = cherche.EnChaine();
    for (auto it = sites->Numeros(); it.Suivant();)
        if (sites->GetNom(it.Courant()) == nom)
            return it.Courant();
    return 0;
}

// Adds to ASites without clearing it. For a course with no site of its own and rooms on sites 3
// and 7, it adds 3 and 7, or nothing with AbSiAutreQueSalle.
void TSite::SitesDuCoursCourant(TBaseXiOV& ABase, std::set<uint32_t>& ASites, const TypeDomaine& ADomaine,
                                bool AbSiAutreQueSalle)
{
    uint32_t site = 0;
    Possede<TUsedSites> salles;
    // The coherence of the rooms' sites plays no part here: their sites are listed either way.
    (void)TSites(ABase).GetUsedSitesDeCoursCourant(site, salles, ADomaine);
    if (AbSiAutreQueSalle) {
        if (site != 0 && site != SiteDeLaSalleCourante(ABase))
            ASites.insert(site);
        return;
    }
    if (site != 0)
        ASites.insert(site);
    else if (salles)
        salles->NumerosDeSite(ASites);
}

std::vector<uint32_t> TSite::SitesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          bool AbSiAutreQueSalle)
{
    if (!ABase.XiCours())
        return {};
    // The guard must exist before Acceder moves the cursor, so that each return puts the caller's
    // position back.
    TGardeCurseur garde(ABase.XiCours()->_Courant());
    if (!ABase.XiCours()->_Courant()->Acceder(ANumeroCours))
        return {};
    std::set<uint32_t> sites;
    SitesDuCoursCourant(ABase, sites, ADomaine, AbSiAutreQueSalle);
    return std::vector<uint32_t>(sites.begin(), sites.end());
}

TColor TSite::CouleurSiteDuCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool AbSiteSalleCourante)
{
    TSites sites(ABase);
    uint32_t site = 0;
    Possede<TUsedSites> salles;
    if (!sites.GetUsedSitesDeCoursCourant(site, salles, ADomaine))
        return clBtnFace;
    // The course's own site wins; the rooms are consulted only without one.
    if (site == 0) {
        if (AbSiteSalleCourante)
            site = SiteDeLaSalleCourante(ABase);
        else if (!salles || !salles->NumeroSitePremierUtilise(site))
            return clBtnFace;
    }
    return sites.GetCouleurSite(site);
}

TColor TSite::CouleurSiteDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                 bool AbSiteSalleCourante)
{
    if (!ABase.XiCours())
        return clBtnFace;
    TGardeCurseur garde(ABase.XiCours()->_Courant());
    if (!ABase.XiCours()->_Courant()->Acceder(ANumeroCours))
        return clBtnFace;
    return CouleurSiteDuCoursCourant(ABase, ADomaine, AbSiteSalleCourante);
}

} // namespace orv
