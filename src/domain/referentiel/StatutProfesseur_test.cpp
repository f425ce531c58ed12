/*
 * Checks the teacher statuses through one fixture: fresh values, the T2 arithmetic, the search by
 * coefficient, names and defaults, and the locking of built-in statuses. SetUp gives the table its
 * numbering, then Statut creates articles with the amounts given and leaves the other fields as
 * InitialiserArticle set them.
 */
#include "domain/referentiel/StatutProfesseur.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class StatutsProfesseurs : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with an empty table that
    // needs its numbering again.
    void SetUp() override { NumeroterIdents(FStatuts); }

    // T3 comes before the fixed part of T2 here, the reverse of the record's field order, so that
    // the fixed part can be left out.
    uint32_t Statut(const char* ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, int32_t AT2Forfait = 0,
                    bool ADefaut = false)
    {
        TypeStatutProfesseur s;
        FStatuts.InitialiserArticle(s);
        s.Nom = TypeChaineCourte<30>(QString::fromUtf8(ANom));
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T3 = AT3;
        s.T2Forfait = AT2Forfait;
        s.Defaut = ADefaut;
        return FStatuts.CreerCS(s);
    }

    TXiStatutProfesseur FStatuts;
};

} // namespace

TEST_F(StatutsProfesseurs, NouveauStatut)
{
    TypeStatutProfesseur s;
    // These three are set beforehand to show that old contents do not survive the initialisation.
    s.Quotite = 7;
    s.Defaut = true;
    s.MaxT1ParCycle = 4;
    FStatuts.InitialiserArticle(s);
    EXPECT_EQ(s.QuotiteHebdomadaire, 3500);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 41);
    EXPECT_EQ(s.DomaineApplication, semaines);
    EXPECT_EQ(s.Quotite, 0);
    EXPECT_EQ(s.T1, 0);
    EXPECT_EQ(s.MaxT1ParCycle, 0);
    EXPECT_FALSE(s.Defaut);
    EXPECT_EQ(s.Nom.Longueur(), 0);
}

TEST_F(StatutsProfesseurs, CoefficientEtT2)
{
    const uint32_t peg = Statut("PEG", 143500, 84000, 18450);
    // 143500 - 84000 - 18450 leaves 41050.
    EXPECT_EQ(FStatuts.ValeurT2(peg), 41050);
    EXPECT_DOUBLE_EQ(FStatuts.ValeurCoefficient(peg), 41050.0 / 84000.0);
    // 1000 times 0.48869 is 488.69, which rounds to 489.
    EXPECT_EQ(FStatuts.ValeurT2Theorique(peg, 1000), 489);
    EXPECT_EQ(FStatuts.ValeurT2(99), 0) << "a status that cannot be read counts as all zero";

    const uint32_t sansT1 = Statut("Sans T1", 143500, 0, 18450);
    // With a T1 of 0 the coefficient is 0 by rule, not the result of a division.
    EXPECT_EQ(FStatuts.ValeurCoefficient(sansT1), 0.0);
    EXPECT_EQ(FStatuts.ValeurT2Theorique(sansT1, 5000), 0);
    EXPECT_EQ(FStatuts.ValeurCoefficient(0), 0.0);
    EXPECT_THROW(FStatuts.ValeurCoefficient(99), EExceptionArticleInexistant);

    // A coefficient of 0.5: halves go to the even neighbour.
    const uint32_t demi = Statut("Demi", 300, 200, 0);
    // T2 is 100 for a T1 of 200, so the four calls round 0.5, 1.5, 2.5 and -1.5.
    EXPECT_EQ(FStatuts.ValeurT2Theorique(demi, 1), 0);
    EXPECT_EQ(FStatuts.ValeurT2Theorique(demi, 3), 2);
    EXPECT_EQ(FStatuts.ValeurT2Theorique(demi, 5), 2);
    EXPECT_EQ(FStatuts.ValeurT2Theorique(demi, -3), -2);
}

TEST_F(StatutsProfesseurs, StatutPourUnCoefficient)
{
    const uint32_t peg = Statut("PEG", 143500, 84000, 18450);   // 0.48869...
    const uint32_t autre = Statut("Autre", 143500, 92400, 18450); // 0.35335...
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(4887), peg);
    // 3600 is about 66 from the second status (3533.5) and about 1287 from the first (4886.9).
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(3600), autre);
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(0), 0u);
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(-5), 0u);
    // Nearer to 0 than to any status: the distance must beat the coefficient itself.
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(1000), 0u);
    // A tie keeps the first status in number order.
    const uint32_t jumeau = Statut("Jumeau", 143500, 84000, 18450);
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(4887), peg);
    FStatuts.DetruireCS(peg);
    // With the first twin gone the second answers, which shows that it was a candidate all along
    // and lost only by its order.
    EXPECT_EQ(FStatuts.NumeroPourLeCoefficient(4887), jumeau);
}

TEST_F(StatutsProfesseurs, NomsEtStatutParDefaut)
{
    EXPECT_EQ(FStatuts.NumeroDefaut(), 0u);
    const uint32_t peg = Statut("PEG", 143500, 84000, 18450);
    const uint32_t b = Statut("B", 1, 1, 0, 0, true);
    const uint32_t c = Statut("C", 1, 1, 0, 0, true);
    EXPECT_EQ(FStatuts.NumeroArticleDeNom(TypeChaineCourte<30>(QStringLiteral("peg"))), peg);
    // The whole name has to match; sharing its beginning is not enough.
    EXPECT_EQ(FStatuts.NumeroArticleDeNom(TypeChaineCourte<30>(QStringLiteral("PEGG"))), 0u);
    EXPECT_THROW(Statut("Peg", 1, 1, 1), EExceptionCreationImpossible);
    // Several defaults are allowed; the lowest number answers.
    EXPECT_EQ(FStatuts.NumeroDefaut(), b);
    FStatuts.DetruireCS(b);
    EXPECT_EQ(FStatuts.NumeroDefaut(), c);
}

TEST_F(StatutsProfesseurs, StatutsIntegres)
{
    const uint32_t peg = Statut("PEG", 143500, 84000, 18450);
    const uint32_t libre = Statut("Libre", 1, 1, 0);
    FStatuts.AjouterPreExistants(peg);
    // Registering the same number twice leaves one entry in the set.
    FStatuts.AjouterPreExistants(peg);
    EXPECT_EQ(FStatuts.ArticlesPreExistants().Count(), 1);
    EXPECT_FALSE(FStatuts.EstModifiable(peg));
    EXPECT_FALSE(FStatuts.EstSupprimable(peg));
    EXPECT_TRUE(FStatuts.EstModifiable(libre));
    EXPECT_TRUE(FStatuts.EstSupprimable(libre));

    FStatuts.Vider();
    EXPECT_EQ(FStatuts.NombreArticles(), 0u);
    // The number no longer names an article, but the permission checks consult only the set, which
    // is now empty.
    EXPECT_TRUE(FStatuts.EstModifiable(peg));
    EXPECT_TRUE(FStatuts.EstSupprimable(peg));
}
