/*
 * Checks the shared resource texts and the two room sorts. Each test fills the tables of its
 * fixture with rooms, sites and labels, then compares the texts or the order of room numbers with
 * the expected ones. The input lists are given in an order that differs from the result, so that
 * returning them unsorted would fail.
 */
#include "timetable/visu/RequetesVisuRessources.h"

#include "timetable/testing/VisuEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The last argument may be null because only LaRessourceNumeroEstDeployee uses it, and no test
// here calls that method.
struct VisuRessourcesEssai : TTablesVisuEssai
{
    TRequetesVisuRessources Visu{&Partitions, &Relations, Ressources.get(), &LibellesSalles,
                                 &LibellesClasses, &Sites, nullptr};
};

} // namespace

TEST(VisuRessources, NomCodeLibelleLongEtSite)
{
    VisuRessourcesEssai T;
    const uint32_t centre = T.Site(QStringLiteral("Centre"));
    const uint32_t salle = T.Salle(QStringLiteral("Salle A"), QStringLiteral("SA"), centre);
    const uint32_t classe = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"), QStringLiteral("C6A"));
    const uint32_t prof = T.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Lefort"));
    T.LibelleSalle(salle, QStringLiteral("Salle des fêtes"));
    T.LibelleClasse(classe, QStringLiteral("Sixième A"));
    // A label article that points at a teacher is ignored: teachers have no long label.
    T.LibelleClasse(prof, QStringLiteral("Libellé égaré"));

    EXPECT_EQ(T.Visu.StrNomRessource(salle), QStringLiteral("Salle A"));
    EXPECT_EQ(T.Visu.StrCodeRessource(classe), QStringLiteral("C6A"));
    EXPECT_EQ(T.Visu.StrLibelleLongRessourceNumero(salle), QStringLiteral("Salle des fêtes"));
    EXPECT_EQ(T.Visu.StrLibelleLongRessourceNumero(classe), QStringLiteral("Sixième A"));
    EXPECT_EQ(T.Visu.StrLibelleLongRessourceNumero(prof), QString());
    EXPECT_EQ(T.Visu.StrSiteRessourceNumero(salle), QStringLiteral("Centre"));
    // A class has no site text; only the room made with "Centre" shows one.
    EXPECT_EQ(T.Visu.StrSiteRessourceNumero(classe), QString());
    // Both the reserved number 0 and an unused number must give empty texts.
    for (uint32_t inconnu : {0u, 999u}) {
        EXPECT_EQ(T.Visu.StrNomRessource(inconnu), QString());
        EXPECT_EQ(T.Visu.StrLibelleLongRessourceNumero(inconnu), QString());
        EXPECT_EQ(T.Visu.StrSiteRessourceNumero(inconnu), QString());
    }
}

TEST(VisuRessources, SallesTrieesParLibelleLong)
{
    VisuRessourcesEssai T;
    const uint32_t a = T.Salle(QStringLiteral("A"), QString(), 0);
    const uint32_t b = T.Salle(QStringLiteral("B"), QString(), 0);
    const uint32_t sansLibelle = T.Salle(QStringLiteral("C"), QString(), 0);
    // The labels reverse the order of the names A and B, so a sort by name would be noticed. The
    // lower-case "amphithéâtre" must still come before "Zénith", which a plain comparison of
    // character codes would not give.
    T.LibelleSalle(a, QStringLiteral("Zénith"));
    T.LibelleSalle(b, QStringLiteral("amphithéâtre"));
    EXPECT_EQ(T.Visu.GetTableauSallesTrieesParLibelleLong({a, sansLibelle, b}), (std::vector<uint32_t>{b, a}));
}

TEST(VisuRessources, SallesAvecEtSansSiteTrieesParSite)
{
    VisuRessourcesEssai T;
    const uint32_t annexe = T.Site(QStringLiteral("Annexe"));
    const uint32_t centre = T.Site(QStringLiteral("Centre"));
    const uint32_t bAnnexe = T.Salle(QStringLiteral("Salle B"), QStringLiteral("B"), annexe);
    const uint32_t aCentre = T.Salle(QStringLiteral("Salle A"), QStringLiteral("A"), centre);
    // Without a site the room's name stands where the site's name stands for the others.
    const uint32_t bureau = T.Salle(QStringLiteral("Bureau"), QStringLiteral("BU"), 0);
    // Its name and code equal another room's site and name: equal values up to the shorter key.
    const uint32_t centreSansSite = T.Salle(QStringLiteral("Centre"), QStringLiteral("Salle A"), 0);
    const uint32_t inconnu = 999;

    // The keys are Annexe/Salle B/B, Bureau/BU, Centre/Salle A and Centre/Salle A/A. The last two
    // agree on their first two values, so the room without a site precedes the one with a site.
    // Room aCentre is passed twice and comes out twice, while 999 has no article and gets no key.
    const std::vector<uint32_t> triees =
        T.Visu.GetTableauSallesTrieesParSite({aCentre, centreSansSite, inconnu, bureau, bAnnexe, aCentre});
    EXPECT_EQ(triees, (std::vector<uint32_t>{bAnnexe, bureau, centreSansSite, aCentre, aCentre}))
        << "absent rooms dropped, duplicates kept, the shorter key first at equal values";
}

TEST(VisuRessources, MemeSiteNomsEgauxSaufCasse)
{
    VisuRessourcesEssai T;
    const uint32_t site = T.Site(QStringLiteral("Centre"));
    // Names and codes differ only in case and the site is the same, so no key value separates the
    // rooms. They are passed as s2, s1, so merely keeping the input order would fail.
    const uint32_t s1 = T.Salle(QStringLiteral("salle a"), QStringLiteral("x"), site);
    const uint32_t s2 = T.Salle(QStringLiteral("SALLE A"), QStringLiteral("X"), site);
    EXPECT_EQ(T.Visu.GetTableauSallesTrieesParSite({s2, s1}), (std::vector<uint32_t>{s1, s2}))
        << "equal without case: the article number decides";
}
