/*
 * Checks the table of travel times between sites: how entries are kept and found per ordered pair,
 * how references to sites limit creation and deletion, and how a stored duration is read as
 * places, days or weeks. Each test builds its own TrajetsEssai, so numbers and counts start
 * afresh. The conversion is tested on raw values first, then through the lookup between two sites.
 */
#include "timetable/tables/TrajetSite.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/referentiel/Site.h"
#include "domain/testing/ReferentielEssai.h"
#include "timetable/tables/DureeTrajetSite.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Three sites and their travel-time table, with references checked.
struct TrajetsEssai
{
    TXiSite Sites;
    // Holds the address of Sites, so Sites must stay declared before it: it is then built first
    // and destroyed last.
    TXiTrajetSite Trajets{&Sites};
    uint32_t S1 = 0, S2 = 0, S3 = 0;

    TrajetsEssai()
    {
        NumeroterIdents(Sites);
        NumeroterIdents(Trajets);
        // Comes before the first article is created, so every site and travel time of the tests is
        // entered with the references already set up.
        Trajets.InitialiserReferencement();
        S1 = CreerSiteNomme("Nord");
        S2 = CreerSiteNomme("Sud");
        S3 = CreerSiteNomme("Est");
    }
    uint32_t CreerSiteNomme(const char* ANom)
    {
        TypeSite s;
        Sites.InitialiserArticle(s);
        s.Nom = TypeChaineCourte<30>(QString::fromUtf8(ANom));
        return Sites.CreerCS(s);
    }
    uint32_t Trajet(uint32_t A, uint32_t B, int32_t ADuree)
    {
        TypeTrajetSite t;
        t.NumeroSiteA = A;
        t.NumeroSiteB = B;
        t.DureeTrajet = ADuree;
        return Trajets.CreerCS(t);
    }
};

} // namespace

TEST(TrajetsSites, DeuxSensDUnePaireSontDeuxArticles)
{
    TrajetsEssai T;
    const uint32_t aller = T.Trajet(T.S1, T.S2, 30);
    const uint32_t retour = T.Trajet(T.S2, T.S1, 45);
    EXPECT_NE(aller, retour);
    EXPECT_EQ(T.Trajets.NumeroArticleDeSiteAEtSiteB(T.S1, T.S2), aller);
    EXPECT_EQ(T.Trajets.NumeroArticleDeSiteAEtSiteB(T.S2, T.S1), retour);
    EXPECT_EQ(T.Trajets.DureeTrajetSite(aller), 30);
    EXPECT_EQ(T.Trajets.DureeTrajetSite(retour), 45);
    // A pair without an entry gives 0, not an exception.
    EXPECT_EQ(T.Trajets.NumeroArticleDeSiteAEtSiteB(T.S1, T.S3), 0u);
    EXPECT_EQ(T.Trajets.NumeroSiteATrajetSite(retour), T.S2);
    EXPECT_EQ(T.Trajets.NumeroSiteBTrajetSite(retour), T.S1);

    // A second entry for an existing ordered pair is refused, the table unchanged.
    EXPECT_THROW(T.Trajet(T.S1, T.S2, 10), EExceptionCreationImpossible);
    EXPECT_EQ(T.Trajets.NombreArticles(), 2u);
    EXPECT_EQ(T.Trajets.DureeTrajetSite(aller), 30);
}

TEST(TrajetsSites, ListesTrieesParSiteQuelQueSoitLOrdreDeCreation)
{
    TrajetsEssai T;
    // Entries are created out of site order so that sorting shows: from S1 the lists give boucle,
    // vers2, vers3, although they were created fourth, second and first.
    // NumerosArticlesDeSiteNumero differs and keeps the order of creation.
    const uint32_t vers3 = T.Trajet(T.S1, T.S3, 5);
    const uint32_t vers2 = T.Trajet(T.S1, T.S2, 5);
    const uint32_t de3 = T.Trajet(T.S3, T.S1, 5);
    const uint32_t boucle = T.Trajet(T.S1, T.S1, 0);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(T.Trajets.NumerosSiteBsDeSiteANumero(T.S1), (V{T.S1, T.S2, T.S3}));
    EXPECT_EQ(T.Trajets.NumerosArticlesDeSiteANumero(T.S1), (V{boucle, vers2, vers3}));
    EXPECT_EQ(T.Trajets.NumerosArticlesDeSiteBNumero(T.S1), (V{boucle, de3}));
    EXPECT_EQ(T.Trajets.NumerosSiteAsDeSiteBNumero(T.S1), (V{T.S1, T.S3}));
    // Each entry once, even one that leaves and reaches the site.
    EXPECT_EQ(T.Trajets.NumerosArticlesDeSiteNumero(T.S1), (V{vers3, vers2, de3, boucle}));
    EXPECT_EQ(T.Trajets.NumerosArticlesDeSiteNumero(T.S2), (V{vers2}));
    // Site 0 gives empty lists instead of throwing.
    for (const V& v : {T.Trajets.NumerosArticlesDeSiteNumero(0), T.Trajets.NumerosArticlesDeSiteANumero(0),
                       T.Trajets.NumerosSiteBsDeSiteANumero(0), T.Trajets.NumerosSiteAsDeSiteBNumero(0)})
        EXPECT_TRUE(v.empty());
}

TEST(TrajetsSites, ReferencesAuxSites)
{
    TrajetsEssai T;
    // Neither end may be 0, and 99 fails because only three sites were created. A refused creation
    // leaves no entry behind.
    EXPECT_THROW(T.Trajet(T.S1, 0, 10), EExceptionReferencementInvalide);
    EXPECT_THROW(T.Trajet(0, T.S1, 10), EExceptionReferencementInvalide);
    EXPECT_THROW(T.Trajet(T.S1, 99, 10), EExceptionReferencementInvalide);
    EXPECT_EQ(T.Trajets.NombreArticles(), 0u);

    const uint32_t t = T.Trajet(T.S1, T.S2, 10);
    // The entry holds S2 at its B end, so the site can go only once the entry is destroyed; the
    // same call then succeeds below.
    EXPECT_THROW(T.Sites.DetruireCS(T.S2), EExceptionReferencementArticleSurSuppression);
    T.Trajets.DetruireCS(t);
    // Reading a destroyed entry gives zeros rather than an exception.
    EXPECT_EQ(T.Trajets.DureeTrajetSite(t), 0);
    EXPECT_EQ(T.Trajets.NumeroSiteATrajetSite(t), 0u);
    EXPECT_EQ(T.Trajets.NumeroSiteBTrajetSite(t), 0u);
    T.Sites.DetruireCS(T.S2);
    EXPECT_FALSE(T.Sites.Existe(T.S2));
}

TEST(TrajetsSites, LectureDesDurees)
{
    using U = TypeUniteDureeTrajetSite;
    struct Cas
    {
        int32_t Duree;
        int32_t PlacesParHeure;
        TypeDureeTrajetSite Attendu;
    };
    // Positive durations are minutes, rounded up to whole places: at 4 places an hour a place
    // lasts 15 minutes, so 90 gives 6 and 100 gives 7. The largest value times 60 would not fit in
    // 32 bits, so the product needs a wider type. Negative values count days, except the three
    // lowest listed, which stand for 1, 2 and 4 weeks; the next one up is read as days again.
    const Cas cas[] = {
        {0, 4, {U::cDureeAucune, 0}},
        {90, 4, {U::cDureeEnPlaces, 6}},
        {100, 4, {U::cDureeEnPlaces, 7}},
        {60, 1, {U::cDureeEnPlaces, 1}},
        {1, 2, {U::cDureeEnPlaces, 1}},
        {2147483647, 60, {U::cDureeEnPlaces, 2147483647}},
        {-3, 4, {U::cDureeEnJours, 3}},
        {-2147483647, 4, {U::cDureeEnSemaines, 1}},
        {-2147483646, 4, {U::cDureeEnSemaines, 2}},
        {-2147483645, 4, {U::cDureeEnSemaines, 4}},
        {-2147483644, 4, {U::cDureeEnJours, 2147483644}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ConvertirDureeTrajet(c.Duree, c.PlacesParHeure), c.Attendu) << c.Duree << " à " << c.PlacesParHeure;
}

TEST(TrajetsSites, DureeEntreSitesEtSiteDistant)
{
    TrajetsEssai T;
    T.Trajet(T.S1, T.S2, 90);
    EXPECT_FALSE(ContientSiteDistant(T.Trajets));
    EXPECT_EQ(DureeTrajetEntreSites(T.Trajets, T.S1, T.S2, 4), (TypeDureeTrajetSite{TypeUniteDureeTrajetSite::cDureeEnPlaces, 6}));
    EXPECT_EQ(DureeTrajetEntreSites(T.Trajets, T.S2, T.S1, 4), TypeDureeTrajetSite{}) << "the other direction has no entry";

    // The two-week value makes the table contain a distant site, which the 90-minute entry alone
    // did not.
    T.Trajet(T.S1, T.S3, -2147483646);
    EXPECT_TRUE(ContientSiteDistant(T.Trajets));
    EXPECT_EQ(DureeTrajetEntreSites(T.Trajets, T.S1, T.S3, 4),
              (TypeDureeTrajetSite{TypeUniteDureeTrajetSite::cDureeEnSemaines, 2}));
}
