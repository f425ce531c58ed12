/*
 * Checks how TUsedSites gathers the weeks used on each site and answers questions about them. The
 * first test feeds a table of additions to a fresh object per case and reads back whether a single
 * site is used and whether the weeks are coherent. The second carries one object through
 * successive additions, so its later expectations depend on the earlier ones.
 */
#include "business/sites/UsedSites.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Both bounds are included: 1-10 and 10-20 share week 10, while 1-10 and 11-20 share none.
TypeDomaine SemainesSites(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(UsedSites, CoherenceDesSitesSemaineParSemaine)
{
    struct Cas
    {
        const char* Nom;
        std::vector<std::pair<uint32_t, TypeDomaine>> Ajouts;
        bool UnSeul, Coherent;
        uint32_t Site;
        TypeDomaine Domaine;
    };
    const Cas cas[] = {
        {"aucun", {}, true, true, 0, DomaineVide},
        {"un", {{4, SemainesSites(1, 3)}, {4, SemainesSites(7, 7)}}, true, true, 4,
         TypeDomaine(SemainesSites(1, 3).FValeur | SemainesSites(7, 7).FValeur)},
        {"deux disjoints", {{1, SemainesSites(1, 10)}, {2, SemainesSites(11, 20)}}, false, true, 0, DomaineVide},
        {"deux qui se croisent", {{1, SemainesSites(1, 10)}, {2, SemainesSites(10, 20)}}, false, false, 0, DomaineVide},
        // Neighbours 1-2 and 2-3 are disjoint; 1 and 3 collide on weeks 3-4.
        {"trois", {{1, SemainesSites(1, 5)}, {2, SemainesSites(6, 10)}, {3, SemainesSites(3, 4)}}, false, false, 0,
         SemainesSites(3, 4)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TUsedSites u(nullptr, 0, DomainePlein);
        for (const auto& [site, semaines] : c.Ajouts)
            u.Add(site, semaines);
        // The site and domain start at values no case expects, so a call that left them unwritten
        // would fail.
        uint32_t site = 99;
        TypeDomaine domaine = DomainePlein;
        bool coherent = false;
        EXPECT_EQ(u.GetNumeroSite(site, domaine, coherent), c.UnSeul);
        EXPECT_EQ(coherent, c.Coherent);
        EXPECT_EQ(site, c.Site);
        EXPECT_EQ(domaine, c.Domaine);
    }
}

TEST(UsedSites, NormalisationSemainesTraiteesEtCollisions)
{
    // Without a base there is no default site: site 0 stays 0, and the site to
    // normalise (7) becomes it.
    TUsedSites u(nullptr, 7, SemainesSites(1, 20));
    // Site 7 is stored as 0, so both additions merge into one entry holding weeks 1-4.
    u.Add(7, SemainesSites(1, 2));
    u.Add(0, SemainesSites(3, 4));
    EXPECT_EQ(u.GetNombre(), 1);
    EXPECT_TRUE(u.EstSitePresent(7));
    u.Add(5, SemainesSites(30, 40)); // outside the processing weeks
    EXPECT_EQ(u.GetNombre(), 1);
    // Only the part inside the processing weeks 1-20 is kept: 10-30 becomes 10-20.
    u.Add(5, SemainesSites(10, 30));
    EXPECT_EQ(u.Sites().at(5).FDomaine, SemainesSites(10, 20));

    EXPECT_FALSE(u.EstEnCollision(5, SemainesSites(10, 10))); // itself
    EXPECT_TRUE(u.EstEnCollision(6, SemainesSites(10, 10)));
    // Week 1 belongs to site 0, whose weeks are 1-4.
    EXPECT_TRUE(u.EstEnCollision(5, SemainesSites(1, 1)));
    EXPECT_FALSE(u.EstEnCollision(6, DomaineVide));

    std::set<uint32_t> numeros{5};
    // The set is completed, not replaced: 5 was already there, so only 0 counts as new.
    EXPECT_EQ(u.NumerosDeSite(numeros), 1);
    EXPECT_EQ(numeros, (std::set<uint32_t>{0, 5}));
    uint32_t premier = 9;
    EXPECT_TRUE(u.NumeroSitePremierUtilise(premier));
    EXPECT_EQ(premier, 0u);

    TUsedSites v(nullptr, 0, DomainePlein);
    v.Add(5, SemainesSites(1, 1));
    EXPECT_FALSE(u.MemesNumerosDeSite(v));
    // Only the site numbers are compared; the weeks still differ from those in u.
    v.Add(0, SemainesSites(50, 50));
    EXPECT_TRUE(u.MemesNumerosDeSite(v));
    // Equal first weeks: the lower number.
    TUsedSites w(nullptr, 0, DomainePlein);
    w.Add(9, SemainesSites(2, 3));
    w.Add(4, SemainesSites(2, 2));
    EXPECT_TRUE(w.NumeroSitePremierUtilise(premier));
    EXPECT_EQ(premier, 4u);
    TUsedSites vide(nullptr, 0, DomainePlein);
    EXPECT_FALSE(vide.NumeroSitePremierUtilise(premier));
}

} // namespace
} // namespace orv
