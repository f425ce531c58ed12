/*
 * Checks the table of concerned resources in two steps: how its indexes order a class and its
 * parts, then how CombinerRessourcesConcernees folds them into one article. The fixture creates
 * the table before a test and frees it afterwards, and the helpers reach it through
 * TableRessourcesConcernees(). A combination changes that shared table in place, so the articles
 * must be entered first and the result is read back from the table, not from a return value.
 */
#include "solver/placement/RessourcesConcernees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {
namespace {

class RessourcesConcerneesEssai : public ::testing::Test
{
protected:
    void SetUp() override { CreerTableRessourcesConcernees(); }
    void TearDown() override { LibererTableRessourcesConcernees(); }

    TXiRessourceConcernee& Table() { return *TableRessourcesConcernees(); }

    // Enters one resource with its totals and the same figures for week 1, the only week these
    // tests fill, so a total and its weekly counterpart must agree after a combination.
    // AFixesSemaine1 is separate and has no total to match.
    void Article(uint32_t ARessource, bool AEstMere, uint32_t AChargeFixe, uint32_t AChargeMatiere,
                 uint32_t AFixesSemaine1, uint32_t AJoursMatiere = 0)
    {
        const uint32_t n = Table().AjouterRessource(ARessource, AEstMere);
        // The article is a local copy: changes to it reach the table through ModifierArticle,
        // which takes the article number n and not the resource number.
        TypeRessourceConcernee a = Table().Get(n);
        a.ChargeFixe = AChargeFixe;
        a.CumulCousinsFixes[1] = AChargeFixe;
        a.ChargeMatiereFixe = AChargeMatiere;
        a.CumulFixesHorsIndisp[1] = AFixesSemaine1;
        a.CardinalMatiereFixe = AJoursMatiere;
        a.NombreMemeMatiereFixes[1] = AJoursMatiere;
        ASSERT_TRUE(Table().ModifierArticle(n, a));
    }

    // Relations between the parts 11-12 and 12-13; 11 and 13 may run in parallel.
    static bool LieesEssai(uint32_t A, uint32_t B)
    {
        // Sorting the pair makes the relation symmetric: (12, 11) and (11, 12) both become (11,
        // 12), so the answer does not depend on the order in which the combination asks.
        const std::pair<uint32_t, uint32_t> paire(std::min(A, B), std::max(A, B));
        return paire == std::pair<uint32_t, uint32_t>(11, 12) || paire == std::pair<uint32_t, uint32_t>(12, 13);
    }

    // The class 1 and its parts 11, 12, 13.
    void ClasseEtParties()
    {
        // Entered out of numeric order, and with a part ahead of its mother, so that an index
        // merely keeping the order of insertion would fail the test.
        Article(11, false, 30, 1, 5, 1);
        Article(1, true, 10, 2, 10, 1);
        Article(13, false, 25, 5, 9, 2);
        Article(12, false, 20, 6, 8, 0);
    }
};

TEST_F(RessourcesConcerneesEssai, LesIndexRangentLesMeresDAbord)
{
    ClasseEtParties();
    Article(2, true, 0, 0, 0);
    const auto numeros = [](const std::vector<TypeRessourceConcernee>& AContenus) {
        std::vector<uint32_t> r;
        for (const TypeRessourceConcernee& a : AContenus)
            r.push_back(a.NumeroRessource);
        return r;
    };
    TXiRessourceConcernee& t = Table();
    EXPECT_EQ(numeros(t.Contenus(t.FIndexParRessource)), (std::vector<uint32_t>{1, 2, 11, 12, 13}));
    // Being a mother outweighs the load: 2 with 0 stays ahead of 11 with 30. Inside each group the
    // load decreases: 10 then 0 for the mothers, 30, 25, 20 for the parts.
    EXPECT_EQ(numeros(t.Contenus(t.FIndexParChargeFixe)), (std::vector<uint32_t>{1, 2, 11, 13, 12}));
    EXPECT_EQ(numeros(t.Contenus(t.FIndexParChargeMatiereFixe)), (std::vector<uint32_t>{1, 2, 12, 13, 11}));
    EXPECT_EQ(numeros(t.Contenus(t.FIndexParCardinalMatiereFixe)), (std::vector<uint32_t>{1, 2, 13, 11, 12}));
    // One article a resource.
    EXPECT_EQ(t.AjouterRessource(12, false), t.NumeroArticleDeRessource(12));
    EXPECT_EQ(t.NombreArticles(), 5u);
    // 0 is the answer for a resource that has no article.
    EXPECT_EQ(t.NumeroArticleDeRessource(99), 0u);
}

TEST_F(RessourcesConcerneesEssai, LesChargesDesPartiesLieesSAdditionnentACellesDeLaMere)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource; // the analysed resource: the class 1 or the part 11
        bool Ressources, Matiere, ComptesLies;
        uint32_t ChargeFixe, ChargeMatiereFixe, JoursMatiere, FixesSemaine1;
    };
    // Each sum begins with the mother's own figure. Every quantity makes its own choice of parts,
    // largest first: 13 is left out of the class's fixed load but counted in its subject load. The
    // week 1 sums stay the same whatever the three flags are.
    const Cas cas[] = {
        // Fixed load: 11 (30), then 13 unrelated to 11, then 12 (20). Subject: 12 (6), 13 (5),
        // 11 unrelated to 13. Days: 13 (2), 11 unrelated, 12 (0). Week 1: 13 (9), 12 (8).
        {"classe, tout", 1, true, true, true, 10 + 30 + 20, 2 + 6 + 5, 1 + 2 + 0, 10 + 9 + 8},
        {"classe, sans limite", 1, false, false, false, 10, 2, 1, 10 + 9 + 8},
        // The part 11 is in G at once: only 12 is related to it.
        {"partie, tout", 11, true, true, true, 10 + 30 + 20, 2 + 1 + 6, 1 + 1 + 0, 10 + 5 + 8},
        {"partie, sans limite", 11, false, false, false, 10, 2, 1, 10 + 5 + 8},
        {"partie, limite de la ressource seule", 11, true, false, false, 10 + 30 + 20, 2, 1, 10 + 5 + 8},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        // The previous case left a single combined article, so each case needs a new table and the
        // four articles again.
        CreerTableRessourcesConcernees();
        ClasseEtParties();
        TypeOptionsCombinaison o;
        o.Ressource = k.Ressource;
        o.EstPartie = k.Ressource != 1;
        o.ChargesRessource = k.Ressources;
        o.ChargesMatiere = k.Matiere;
        o.ComptesMatieresLiees = k.ComptesLies;
        o.Semaines.Ajouter(1);
        o.Liees = &LieesEssai;
        CombinerRessourcesConcernees(o);
        ASSERT_EQ(Table().NombreArticles(), 1u);
        const TypeRessourceConcernee g = Table().Premier();
        EXPECT_EQ(g.NumeroRessource, 1u);
        EXPECT_TRUE(g.EstMere);
        EXPECT_EQ(g.ChargeFixe, k.ChargeFixe);
        EXPECT_EQ(g.CumulCousinsFixes[1], k.ChargeFixe);
        EXPECT_EQ(g.ChargeMatiereFixe, k.ChargeMatiereFixe);
        EXPECT_EQ(g.CardinalMatiereFixe, k.JoursMatiere);
        EXPECT_EQ(g.NombreMemeMatiereFixes[1], k.JoursMatiere);
        EXPECT_EQ(g.CumulFixesHorsIndisp[1], k.FixesSemaine1);
    }
}

TEST_F(RessourcesConcerneesEssai, UnArticleSeulResteTelQuel)
{
    // With no part to add and no relation function given, the 7 must come back as 7: the article
    // is not added to itself.
    Article(5, true, 7, 3, 7);
    TypeOptionsCombinaison o;
    o.Ressource = 5;
    o.ChargesRessource = true;
    o.Semaines.Ajouter(1);
    CombinerRessourcesConcernees(o);
    ASSERT_EQ(Table().NombreArticles(), 1u);
    EXPECT_EQ(Table().Premier().ChargeFixe, 7u);
    EXPECT_EQ(Table().Premier().CumulFixesHorsIndisp[1], 7u);
}

} // namespace
} // namespace orv
