/*
 * Checks the table of sites: the values of a fresh article, the choice of the default site and the
 * lookups by name and by number. Each test builds its own table, and those that create sites call
 * NumeroterIdents first, since it gives the table the persistence that numbers them.
 */
#include "domain/referentiel/Site.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {
uint32_t CreerSite(TXiSite& ASites, const char* ANom, bool AParDefaut, TColor ACouleur = 0x00FF00)
{
    TypeSite s;
    // Has to precede the assignments, because it overwrites the name, the colour and the flag.
    ASites.InitialiserArticle(s);
    s.Nom = TypeChaineCourte<30>(QString::fromUtf8(ANom));
    s.EstParDefaut = AParDefaut;
    s.Couleur = ACouleur;
    return ASites.CreerCS(s);
}
} // namespace

TEST(Sites, NouveauSite)
{
    TXiSite sites;
    TypeSite s;
    // Values other than the expected ones, so that the test proves a reset.
    s.Couleur = 5;
    s.EstParDefaut = true;
    sites.InitialiserArticle(s);
    EXPECT_EQ(s.Nom.Longueur(), 0);
    EXPECT_EQ(s.Couleur, clBtnFace);
    EXPECT_FALSE(s.EstParDefaut);
}

TEST(Sites, SiteParDefaut)
{
    TXiSite sites;
    NumeroterIdents(sites);
    EXPECT_EQ(sites.GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), 0u) << "no default site yet";
    const uint32_t nord = CreerSite(sites, "Nord", false);
    const uint32_t sud = CreerSite(sites, "Sud", true);
    const uint32_t est = CreerSite(sites, "Est", true);

    // Courses never get the default site; rooms and the others get the lowest-numbered one.
    EXPECT_EQ(sites.GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeCours), 0u);
    EXPECT_EQ(sites.GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle), sud);
    EXPECT_EQ(sites.GetNumeroSiteParDefaut(TypeGenreSiteDe::Site), sud);
    // Est counts as a default although the search answers Sud, and the courses kind changes
    // nothing here.
    EXPECT_TRUE(sites.EstSiteParDefaut(est, TypeGenreSiteDe::SiteDeCours));
    EXPECT_FALSE(sites.EstSiteParDefaut(nord, TypeGenreSiteDe::Site));
    EXPECT_FALSE(sites.EstSiteParDefaut(99, TypeGenreSiteDe::Site));

    EXPECT_FALSE(sites.EstSupprimable(sud));
    EXPECT_TRUE(sites.EstSupprimable(nord));
    // Being the default site blocks deletion only.
    EXPECT_TRUE(sites.EstModifiable(sud));
}

TEST(Sites, NomsEtCouleurs)
{
    TXiSite sites;
    NumeroterIdents(sites);
    const uint32_t nord = CreerSite(sites, "Campus Nord", false, 0x123456);
    EXPECT_EQ(sites.NumeroArticleDeSITParNom(TypeChaineCourte<30>(QStringLiteral("campus nord"))), nord);
    EXPECT_EQ(sites.GetNom(nord), QStringLiteral("Campus Nord"));
    EXPECT_EQ(sites.GetNom(7), QString());
    EXPECT_EQ(sites.GetColCouleur(nord), 0x123456);
    EXPECT_EQ(sites.GetColCouleur(7), clBtnFace);
    // Differs from the first name by case alone, which the unique name index refuses.
    EXPECT_THROW(CreerSite(sites, "CAMPUS NORD", false), EExceptionCreationImpossible);
}
