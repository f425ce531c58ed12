/*
 * Checks the links between students and responsibles in two tests: one for the lookups and their
 * order in both directions, one for the uniqueness rules and references. The fixture creates the
 * people and one kinship but no link, so each test makes its own and can count them exactly.
 */
#include "timetable/tables/RelationEleveResponsable.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// SetUp runs before each test on a new set of tables, so the numbers stored in the fields belong
// to that test alone.
class LiensElevesResponsables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FEleveA = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Léa"));
        FEleveB = T.E.Eleve(QStringLiteral("Petit"), QStringLiteral("Tom"));
        // The father is created before the mother and gets the lower number, which the check by
        // parent number relies on.
        FPere = T.Responsable(QStringLiteral("Petit"), QStringLiteral("Marc"));
        FMere = T.Responsable(QStringLiteral("Petit"), QStringLiteral("Anne"));
        FTuteur = T.Responsable(QStringLiteral("Moreau"), QStringLiteral("Paul"));
        TypeLienParente mere{0, QStringLiteral("Mère")};
        FLienMere = T.LiensParente.CreerCS(mere);
    }

    TTablesResponsablesEssai T;
    uint32_t FEleveA = 0, FEleveB = 0, FPere = 0, FMere = 0, FTuteur = 0, FLienMere = 0;
};

} // namespace

TEST_F(LiensElevesResponsables, RangsEtListesDansLesDeuxSens)
{
    // Rank 2 is created before rank 1, so sorting by link number instead of rank would show.
    const uint32_t aRang2 = T.Lien(FEleveA, FMere, 2, FLienMere);
    // No kinship is passed, which leaves it at 0; the search for kinship 0 below must find this
    // link only.
    const uint32_t aRang1 = T.Lien(FEleveA, FPere, 1);
    const uint32_t bRang1 = T.Lien(FEleveB, FMere, 1, FLienMere);

    EXPECT_EQ(T.Liens.NumerosArticlesDEleveNumero(FEleveA), (Numeros{aRang1, aRang2})) << "by rank";
    EXPECT_EQ(T.Liens.NumerosResponsablesDEleveNumero(FEleveA), (Numeros{FPere, FMere})) << "by parent number";
    EXPECT_EQ(T.Liens.NumerosArticlesDeResponsableNumero(FMere), (Numeros{aRang2, bRang1}));
    EXPECT_EQ(T.Liens.NumerosElevesDeResponsableNumero(FMere), (Numeros{FEleveA, FEleveB}));
    EXPECT_EQ(T.Liens.NumerosArticlesDeLienParenteNumero(FLienMere), (Numeros{aRang2, bRang1}));
    EXPECT_EQ(T.Liens.NumerosArticlesDeLienParenteNumero(0), (Numeros{aRang1}));
    EXPECT_EQ(T.Liens.NumeroArticleDEleveEtResponsable(FEleveB, FMere), bRang1);
    EXPECT_EQ(T.Liens.NumeroArticleDEleveEtResponsable(FEleveB, FPere), 0u);
    EXPECT_EQ(T.Liens.NumeroArticleDEleveEtNiveau(FEleveA, 2), aRang2);
    EXPECT_EQ(T.Liens.NumeroArticleDEleveEtNiveau(FEleveB, 2), 0u);
    EXPECT_EQ(T.Liens.GetNumeroLienParente(bRang1), FLienMere);
    EXPECT_EQ(T.Liens.GetNumeroLienParente(aRang1), 0u);
    // An unknown link gives 0, the same answer as the link without kinship just above.
    EXPECT_EQ(T.Liens.GetNumeroLienParente(999), 0u);
    EXPECT_TRUE(T.Liens.NumerosResponsablesDEleveNumero(999).empty());
    EXPECT_TRUE(T.Liens.NumerosElevesDeResponsableNumero(FTuteur).empty());
}

TEST_F(LiensElevesResponsables, UnLienParParentEtUnParentParRang)
{
    T.Lien(FEleveA, FPere, 1);
    // Rank 2 is free, so only the pair of student and parent can cause the refusal; the next line
    // tests the opposite case, a new parent at a taken rank.
    EXPECT_THROW(T.Lien(FEleveA, FPere, 2), EExceptionCreationImpossible) << "the same parent twice";
    EXPECT_THROW(T.Lien(FEleveA, FMere, 1), EExceptionCreationImpossible) << "two parents at rank 1";
    const uint32_t rang0 = T.Lien(FEleveA, FMere, 0);
    const uint32_t rang3 = T.Lien(FEleveA, FTuteur, 3);
    EXPECT_EQ(T.Liens.NumeroArticleDEleveEtNiveau(FEleveA, 0), rang0) << "any rank is accepted here";
    EXPECT_EQ(T.Liens.NumeroArticleDEleveEtNiveau(FEleveA, 3), rang3);

    // Uniqueness holds for changes as well: rank 1 belongs to the father, so moving the link from
    // rank 3 to it is refused.
    TypeRelationEleveResponsable deplace = T.Liens.Get(rang3);
    deplace.Niveau = 1;
    EXPECT_THROW(T.Liens.ModifierCS(rang3, deplace), EExceptionModificationImpossible);

    EXPECT_THROW(T.Lien(0, FPere, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(T.Lien(FEleveB, 0, 1), EExceptionReferencementInvalide);
    // The kinship is optional only as 0; 99 names no article.
    EXPECT_THROW(T.Lien(FEleveB, FPere, 1, 99), EExceptionReferencementInvalide) << "unknown kinship";
    EXPECT_THROW(T.Responsables.DetruireCS(FPere), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(T.E.Eleves->DetruireCS(FEleveA), EExceptionReferencementArticleSurSuppression);
    // The links at ranks 1, 0 and 3 remain.
    EXPECT_EQ(T.Liens.NombreArticles(), 3u);
}
