#pragma once
// The sites used by a set of rooms or courses, week by week, within processing weeks. From it
// the program decides whether a course has one coherent site (never two sites in one week) and
// whether a room would bring a site that collides with those already used.
//
//   TUsedSites u(&base, 0, semaines);        // rooms without a site count on the default site
//   u.AddSiteDeSalle(salle, semainesDeLaRelation);
//   uint32_t site; TypeDomaine d; bool coherent;
//   bool unSeul = u.GetNumeroSite(site, d, coherent);
//
// Sites are kept in ascending number.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <map>
#include <set>

namespace orv {

class TBaseXiOV;

struct TUsedSite
{
    uint32_t FNumeroSite = 0;
    TypeDomaine FDomaine;

    void Add(const TypeDomaine& ADomaine) { FDomaine = TypeDomaine((FDomaine.FValeur | ADomaine.FValeur) & TypeDomaine::Masque); }
};

class TUsedSites
{
public:
    // ABase: the base whose rooms' sites and default site are read (none: no default site, and
    // rooms bring no site). ANumeroSiteANormaliser: a site number replaced by the default site
    // when added (the default site is read from the base's site table now).
    TUsedSites(TBaseXiOV* ABase, uint32_t ANumeroSiteANormaliser, const TypeDomaine& ADomaineTraitement);

    // Records the site on the weeks of ADomaine within the processing weeks (nothing when none).
    void Add(uint32_t ANumeroSite, const TypeDomaine& ADomaine);
    // The site of a room (its room group's when it belongs to one); true.
    bool AddSiteDeSalle(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine);

    // True when the collection names a single site (or none). With several: ANumeroSite 0,
    // and AbCoherent false when two of them share a week (ADomaine then holds the weeks of a
    // colliding pair that is not neighbouring in number order, the last one found).
    bool GetNumeroSite(uint32_t& ANumeroSite, TypeDomaine& ADomaine, bool& AbCoherent) const;
    // Another used site (by the number given, not normalised) has a week in ADomaine.
    bool EstEnCollision(uint32_t ANumeroSite, const TypeDomaine& ADomaine) const;
    bool EstSalleEnCollision(uint32_t ANumeroRessourceSalle, const TypeDomaine& ADomaine) const;

    int32_t GetNombre() const { return int32_t(FAssocNumSiteUsedSite.size()); }
    bool EstSitePresent(uint32_t ANumeroSite) const;
    // Inserts every used site number; answers how many were new.
    int32_t NumerosDeSite(std::set<uint32_t>& ANumeros) const;
    bool MemesNumerosDeSite(const TUsedSites& AAutreUsedSites) const;
    // The used site whose first week is the smallest (the lower number on a tie).
    bool NumeroSitePremierUtilise(uint32_t& ANumeroSite) const;

    const std::map<uint32_t, TUsedSite>& Sites() const { return FAssocNumSiteUsedSite; }
    uint32_t NumeroSiteParDefaut() const { return FNumeroSiteParDefaut; }
    const TypeDomaine& DomaineTraitement() const { return FDomaineTraitement; }

private:
    uint32_t Normaliser(uint32_t ANumeroSite) const
    {
        return ANumeroSite == FNumeroSiteANormaliser ? FNumeroSiteParDefaut : ANumeroSite;
    }

    TBaseXiOV* FBase;
    uint32_t FNumeroSiteParDefaut = 0;
    uint32_t FNumeroSiteANormaliser;
    TypeDomaine FDomaineTraitement;
    std::map<uint32_t, TUsedSite> FAssocNumSiteUsedSite;
};

// The site of a room as the base's site queries give it (0 without them).
uint32_t NumeroSiteDeSalle(TBaseXiOV& ABase, uint32_t ANumeroRessourceSalle);

} // namespace orv
