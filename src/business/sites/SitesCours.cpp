// The sites of the current course: its own site, or those of its rooms week by week.

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/sites/Sites.h"
#include "business/sites/UsedSites.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// The current course's own site, 0 without course table or course.
uint32_t SiteDuCoursCourant(TBaseXiOV& ABase)
{
    // The table is tested before its cursor is read. A course number that no longer reads also
    // answers 0, so callers can't tell "no course" from "a course without site".
    if (!ABase.XiCours())
        return 0;
    TypeCours c;
    return ABase.XiCours()->TryGet(ABase.XiCours()->_Courant()->Numero(), c) ? c.NumeroSite : 0;
}

} // namespace

// Works on the course the cursor is on, so the caller positions it first. The processing weeks of
// AUsedSites serve both as the weeks of the walk and as the clip applied by Add. Room ASaufSalle
// is left out; callers with no room to leave out pass 0.
void TSites::AjouterSitesDesSallesDuCoursCourant(TUsedSites& AUsedSites, uint32_t ASaufSalle)
{
    TXiRessource* ressources = FBase.XiRessource();
    TXiRelationCours* relations = FBase.XiRelationCours();
    ParcourirRessourcesDuCoursCourantDeGenre(
        FBase, TypeGenreRessource::Salle,
        [&](void*) {
            // The walk has placed the resource and relation cursors on this booking; both records
            // are read from there.
            const uint32_t salle = ressources->_Courant()->Numero();
            TypeRessource r;
            TypeRelationCours rel;
            // A room group booked several times by the course is visited once, on its last
            // booking: it is on its site in the weeks of all of them.
            if (salle != ASaufSalle && ressources->TryGet(salle, r) &&
                relations->TryGet(relations->_Courant()->Numero(), rel))
                AUsedSites.Add(r.NumeroSite, relations->GetDomaineDeCoursEtRessource(rel.NumeroCours, salle));
            // False lets the walk go on: a course with rooms on Nord and Sud yields both sites.
            return false;
        },
        nullptr, AUsedSites.DomaineTraitement(), false);
}

// The result tells whether the sites are coherent, not whether one was found: the first two kinds
// answer true even with site 0.
bool TSites::GetNumeroSiteDeCourant(TypeGenreSiteDeCourant AGenreSiteDeCourant, uint32_t& ANumeroSite,
                                    bool* APtrbSitesDesSalles, const TypeDomaine& ADomaineTraitement)
{
    // Cleared before the switch so that the early returns leave a defined value.
    if (APtrbSitesDesSalles)
        *APtrbSitesDesSalles = false;
    switch (AGenreSiteDeCourant) {
    case TypeGenreSiteDeCourant::SiteDeSalleCourante:
        ANumeroSite = FBase.XiRessource() ? NumeroSiteDeSalle(FBase, FBase.XiRessource()->_Courant()->Numero()) : 0;
        return true;
    case TypeGenreSiteDeCourant::SiteDeCoursCourant:
        ANumeroSite = SiteDuCoursCourant(FBase);
        return true;
    case TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours: break;
    }
    ANumeroSite = SiteDuCoursCourant(FBase);
    if (ANumeroSite != 0)
        return true;
    // The 0 is the site number to normalise: rooms without site are counted on the base's default
    // site.
    TUsedSites salles(&FBase, 0, ADomaineTraitement);
    AjouterSitesDesSallesDuCoursCourant(salles, 0);
    if (APtrbSitesDesSalles)
        *APtrbSitesDesSalles = salles.GetNombre() > 0;
    // The rooms' site goes to a local and is dropped. ANumeroSite stays 0 even when all rooms
    // agree on one site.
    uint32_t site = 0;
    TypeDomaine domaine;
    bool coherent = true;
    (void)salles.GetNumeroSite(site, domaine, coherent);
    // Nord in weeks 1 to 10 and Sud in weeks 11 to 20 are two sites but share no week, so this is
    // true.
    return coherent;
}

bool TSites::GetNumeroSiteDeCoursCourant(uint32_t& ANumeroSiteCours, std::set<uint32_t>* APtrTabSitesClasse,
                                         const TypeDomaine& ADomaineTraitement)
{
    ANumeroSiteCours = SiteDuCoursCourant(FBase);
    // With a site of its own the course needs no walk, and the caller's set is left as it was.
    if (ANumeroSiteCours != 0)
        return true;
    TUsedSites salles(&FBase, 0, ADomaineTraitement);
    AjouterSitesDesSallesDuCoursCourant(salles, 0);
    uint32_t site = 0;
    TypeDomaine domaine;
    bool coherent = true;
    (void)salles.GetNumeroSite(site, domaine, coherent);
    // Numbers are inserted into what the set already holds, and also when the sites collide.
    if (APtrTabSitesClasse)
        salles.NumerosDeSite(*APtrTabSitesClasse);
    return coherent;
}

bool TSites::GetUsedSitesDeCoursCourant(uint32_t& ANumeroSite, Possede<TUsedSites>& ATUsedSitesSalles,
                                        const TypeDomaine& ADomaineTraitement)
{
    // Emptied first, so a collection left in the holder by an earlier call does not survive for a
    // course that has its own site.
    ATUsedSitesSalles.reset();
    ANumeroSite = SiteDuCoursCourant(FBase);
    if (ANumeroSite != 0)
        return true;
    ATUsedSitesSalles = FairePossede<TUsedSites>(&FBase, 0, ADomaineTraitement);
    AjouterSitesDesSallesDuCoursCourant(*ATUsedSitesSalles, 0);
    uint32_t site = 0;
    TypeDomaine domaine;
    bool coherent = true;
    (void)ATUsedSitesSalles->GetNumeroSite(site, domaine, coherent);
    return coherent;
}

// A null list and an empty list differ: the first gives an empty collection to fill, the second
// ends with nullptr because no room was added.
Possede<TUsedSites> TSites::CreateAUsedSites(const TypeDomaine& ADomaineTraitement,
                                             const std::vector<uint32_t>* AListeCours,
                                             uint32_t ASaufSalleNumero)
{
    auto sites = FairePossede<TUsedSites>(&FBase, 0, ADomaineTraitement);
    if (!AListeCours)
        return sites;
    if (!FBase.XiCours())
        return nullptr;
    // The loop moves the course cursor; the guard puts it back on each way out from here.
    TGardeCurseur garde(FBase.XiCours()->_Courant());
    for (uint32_t cours : *AListeCours) {
        TypeCours c;
        if (!FBase.XiCours()->TryGet(cours, c) || c.NumeroSite != 0)
            continue;
        // The rooms are read from the cursor, so a course it cannot reach is skipped; otherwise
        // the rooms of the course it stands on would be added.
        if (FBase.XiCours()->_Courant()->Acceder(cours))
            AjouterSitesDesSallesDuCoursCourant(*sites, ASaufSalleNumero);
    }
    if (sites->GetNombre() == 0)
        return nullptr;
    return sites;
}

} // namespace orv
