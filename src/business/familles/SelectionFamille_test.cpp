/*
 * Checks through the interface that articles and partitions stay apart, and that reading neither
 * creates a rubric nor exposes the stored set.
 */
#include "business/familles/SelectionFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

std::vector<uint32_t> EnTableau(const EnsembleCardinal& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

TEST(SelectionFamille, LesArticlesEtLesPartitionsSontGardesAPart)
{
    IPtr<ISelectionFamille> s = CreerSelectionFamille();
    EXPECT_TRUE(s->EstVide());
    // A partition alone makes the selection non-empty, yet rubric 7 must not show among the
    // article rubrics.
    s->AjouterUnePartitionALaRubrique(7, 3);
    EXPECT_FALSE(s->EstVide());
    EXPECT_TRUE(s->GetListeRubriques().empty());
    EXPECT_EQ(s->GetListeRubriquesPartitions(), std::vector<uint32_t>{7});

    s->AjouterUnArticleALaRubrique(7, 12);
    s->AjouterUnArticleALaRubrique(7, 5);
    // 12 is added twice and before 5 is read back: the set holds it once and answers {5, 12} in
    // ascending order.
    s->AjouterUnArticleALaRubrique(7, 12);
    s->AjouterUnArticleALaRubrique(2, 1);
    EXPECT_EQ(EnTableau(s->GetArticlesSelectionnesDeRubrique(7)), (std::vector<uint32_t>{5, 12}));
    EXPECT_EQ(EnTableau(s->GetPartitionsSelectionnesDeRubrique(7)), std::vector<uint32_t>{3});
    std::vector<uint32_t> rubriques = s->GetListeRubriques();
    // Sorted here because the interface promises no order for the rubrics.
    std::sort(rubriques.begin(), rubriques.end());
    EXPECT_EQ(rubriques, (std::vector<uint32_t>{2, 7}));
}

TEST(SelectionFamille, LireUneRubriqueAbsenteNeLaCreePas)
{
    IPtr<ISelectionFamille> s = CreerSelectionFamille();
    EXPECT_TRUE(s->GetArticlesSelectionnesDeRubrique(4).EstVide());
    EXPECT_TRUE(s->GetPartitionsSelectionnesDeRubrique(4).EstVide());
    EXPECT_TRUE(s->EstVide());
    EXPECT_TRUE(s->GetListeRubriques().empty());

    s->AjouterUnArticleALaRubrique(4, 1);
    EnsembleCardinal copie = s->GetArticlesSelectionnesDeRubrique(4);
    // Changes the answered set to show that 99 does not reach the selection.
    copie.Ajouter(99);
    EXPECT_EQ(EnTableau(s->GetArticlesSelectionnesDeRubrique(4)), std::vector<uint32_t>{1}) << "a copy is answered";

    s->Vider();
    EXPECT_TRUE(s->EstVide());
}

} // namespace
} // namespace orv
