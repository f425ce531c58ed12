/*
 * Collects sites with the weeks in which they are used and answers whether they can go together.
 * Add is the single way in: it replaces the number to normalise by the default site and cuts the
 * weeks to the processing weeks, so the entries of the map have at least one week each. The
 * questions then compare those weeks between entries, and two sites collide as soon as they share
 * one.
 */
#include "business/sites/UsedSites.h"

#include "domain/referentiel/Site.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSites.h"

#include <vector>

namespace orv {

uint32_t NumeroSiteDeSalle(TBaseXiOV& ABase, uint32_t ANumeroRessourceSalle)
{
    return ABase.RequetesSites() ? ABase.RequetesSites()->NumeroSiteDeRessourceNumero(ANumeroRessourceSalle) : 0;
}

namespace {

// The room's site on the base; 0 without one.
uint32_t SiteDeSalle(TBaseXiOV* ABase, uint32_t ANumeroRessourceSalle)
{
    return ABase ? NumeroSiteDeSalle(*ABase, ANumeroRessourceSalle) : 0;
}

} // namespace

// The default site is read once here; a later change in the site table does not reach this
// collection. Without a base or site table it stays 0.
TUsedSites::TUsedSites(TBaseXiOV* ABase, uint32_t ANumeroSiteANormaliser, const TypeDomaine& ADomaineTraitement)
    : FBase(ABase), FNumeroSiteANormaliser(ANumeroSiteANormaliser), FDomaineTraitement(ADomaineTraitement)
{
    if (FBase && FBase->XiSite())
        FNumeroSiteParDefaut = FBase->XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
}

void TUsedSites::Add(uint32_t ANumeroSite, const TypeDomaine& ADomaine)
{
    const uint32_t s = Normaliser(ANumeroSite);
    const TypeDomaine w = ADomaine & FDomaineTraitement;
    // Tested before the map is touched, because the access below creates the entry. With
    // processing weeks 1 to 9, a room booked in weeks 10 to 20 must not count as a used site.
    if (w.EstVide())
        return;
    // Weeks of the same site are merged: 1 to 5, then 6 to 9, leave one entry with weeks 1 to 9.
    TUsedSite& u = FAssocNumSiteUsedSite[s];
    u.FNumeroSite = s;
    u.Add(w);
}

bool TUsedSites::AddSiteDeSalle(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine)
{
    Add(SiteDeSalle(FBase, ANumeroRessourceSalle), ADomaine);
    return true;
}

// Two answers in one call: the result says whether there is at most one site, AbCoherent whether
// the sites avoid each other. Several sites in separate weeks give false with AbCoherent true.
bool TUsedSites::GetNumeroSite(uint32_t& ANumeroSite, TypeDomaine& ADomaine, bool& AbCoherent) const
{
    ANumeroSite = 0;
    ADomaine = DomaineVide;
    AbCoherent = true;
    if (FAssocNumSiteUsedSite.size() <= 1) {
        if (!FAssocNumSiteUsedSite.empty()) {
            ANumeroSite = FAssocNumSiteUsedSite.begin()->first;
            ADomaine = FAssocNumSiteUsedSite.begin()->second.FDomaine;
        }
        return true;
    }
    std::vector<const TUsedSite*> sites;
    for (const auto& [numero, site] : FAssocNumSiteUsedSite)
        sites.push_back(&site);
    // Neighbours in number order first: a common week stops the check.
    for (size_t i = 1; i < sites.size(); ++i)
        if (!(sites[i]->FDomaine & sites[i - 1]->FDomaine).EstVide()) {
            // ADomaine stays empty on this way out, so empty weeks do not mean that there is no
            // collision.
            AbCoherent = false;
            return false;
        }
    // Then the pairs that are not neighbours, each first site stopping at its first collision.
    for (size_t i = 0; i + 2 < sites.size(); ++i)
        for (size_t j = i + 2; j < sites.size(); ++j) {
            // With weeks 1 to 5, 6 to 10 and 5 for three sites in number order, the neighbours are
            // clear but the first and third share week 5, which becomes ADomaine.
            const TypeDomaine commun = sites[i]->FDomaine & sites[j]->FDomaine;
            if (!commun.EstVide()) {
                AbCoherent = false;
                ADomaine = commun;
                // Leaves the inner loop only; a later first site may still replace ADomaine.
                break;
            }
        }
    return false;
}

bool TUsedSites::EstEnCollision(uint32_t ANumeroSite, const TypeDomaine& ADomaine) const
{
    if (ADomaine.EstVide())
        return false;
    for (const auto& [numero, site] : FAssocNumSiteUsedSite)
        if (numero != ANumeroSite && !(site.FDomaine & ADomaine).EstVide())
            return true;
    return false;
}

bool TUsedSites::EstSalleEnCollision(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine) const
{
    return EstEnCollision(SiteDeSalle(FBase, ANumeroRessourceSalle), ADomaine);
}

bool TUsedSites::EstSitePresent(uint32_t ANumeroSite) const
{
    // Normalised like the keys: when 0 is the number to normalise, asking for 0 asks for the
    // default site.
    return FAssocNumSiteUsedSite.count(Normaliser(ANumeroSite)) != 0;
}

int32_t TUsedSites::NumerosDeSite(std::set<uint32_t>& ANumeros) const
{
    int32_t nouveaux = 0;
    for (const auto& [numero, site] : FAssocNumSiteUsedSite)
        if (ANumeros.insert(numero).second)
            ++nouveaux;
    return nouveaux;
}

// Compares numbers only, not weeks. With equal counts, finding each number of one side in the
// other is enough.
bool TUsedSites::MemesNumerosDeSite(const TUsedSites& AAutreUsedSites) const
{
    if (GetNombre() != AAutreUsedSites.GetNombre())
        return false;
    for (const auto& [numero, site] : FAssocNumSiteUsedSite)
        if (!AAutreUsedSites.FAssocNumSiteUsedSite.count(numero))
            return false;
    return true;
}

bool TUsedSites::NumeroSitePremierUtilise(uint32_t& ANumeroSite) const
{
    ANumeroSite = 0;
    uint32_t premiere = 0;
    bool trouve = false;
    for (const auto& [numero, site] : FAssocNumSiteUsedSite) {
        const uint32_t p = site.FDomaine.PremiereSemaine();
        // The strict comparison keeps the earlier entry on a tie, and the map runs in ascending
        // number, so the lower number wins.
        if (!trouve || p < premiere) {
            ANumeroSite = numero;
            premiere = p;
            trouve = true;
        }
    }
    return !FAssocNumSiteUsedSite.empty();
}

} // namespace orv
