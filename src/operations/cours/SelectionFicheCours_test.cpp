#include "operations/cours/SelectionFicheCours.h"

#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class SelectionFicheEssai : public ::testing::Test
{
protected:
    // Sets the three display flags of a course.
    void Drapeaux(uint32_t ACours, bool AExtrait, bool AVisible = true, bool ADansDomaine = true)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.EstExtrait = AExtrait;
        c.EstVisualisable = AVisible;
        c.DansDomaine = ADansDomaine;
        F.Base->XiCours()->ModifierArticle(ACours, c);
    }
    // Every course of the base with those flags but the listed ones, left out of the lists.
    void SeulementExtraits(std::initializer_list<uint32_t> ACours)
    {
        for (uint32_t c : F.Base->XiCours()->NumerosArticles())
            Drapeaux(c, std::find(ACours.begin(), ACours.end(), c) != ACours.end());
    }

    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(SelectionFicheEssai, LesCoursExtraitsSansLesFilsDontLePereEstExtrait)
{
    SeulementExtraits({F.MathsA, F.EPSPere, F.EPSFils1, F.EPSFils2, F.Mobile});
    Drapeaux(F.Mobile, true, false); // not visible
    TListeCours attendus{F.MathsA, F.EPSPere};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(ListerCoursExtraits(*F.Base), attendus);

    // A child stays when its parent is not extracted.
    Drapeaux(F.EPSPere, false);
    attendus = {F.MathsA, F.EPSFils1, F.EPSFils2};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(ListerCoursExtraits(*F.Base), attendus);
}

TEST_F(SelectionFicheEssai, LaListeDesCoursMetLesFilsApres)
{
    SeulementExtraits({F.MathsA, F.EPSPere, F.EPSFils1, F.EPSFils2});
    const TListeCours l = ListerCoursPourListeCours(*F.Base, true);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(std::set<uint32_t>(l.begin(), l.begin() + 2), (std::set<uint32_t>{F.MathsA, F.EPSPere}));
    EXPECT_EQ(std::set<uint32_t>(l.begin() + 2, l.end()), (std::set<uint32_t>{F.EPSFils1, F.EPSFils2}));
    // A child whose parent is not extracted is not among the extracted rows, nor the others.
    Drapeaux(F.EPSPere, false);
    EXPECT_EQ(ListerCoursPourListeCours(*F.Base, true), TListeCours{F.MathsA});
    const TListeCours autres = ListerCoursPourListeCours(*F.Base, false);
    EXPECT_TRUE(std::find(autres.begin(), autres.end(), F.EPSFils1) == autres.end());
    EXPECT_TRUE(std::find(autres.begin(), autres.end(), F.EPSPere) != autres.end());
}

TEST_F(SelectionFicheEssai, LesFilsDesPeresEtLesCoursSelectionnes)
{
    std::set<uint32_t> s{F.EPSPere, F.MathsA, 999999};
    EXPECT_TRUE(AjouterFilsDesCoursPeres(*F.Base, s));
    EXPECT_EQ(s, (std::set<uint32_t>{F.EPSPere, F.EPSFils1, F.EPSFils2, F.MathsA}));
    std::set<uint32_t> t{F.MathsA};
    EXPECT_FALSE(AjouterFilsDesCoursPeres(*F.Base, t));

    O.Ecrans.Selection = {F.EPSPere, F.EPSFils1, F.MathsA, 999999};
    EXPECT_EQ(CompterCoursNonPeresSelectionnes(O.Contexte), 2);
}

TEST_F(SelectionFicheEssai, LaFicheEstChargeeEtLaSelectionDeLaListeSuit)
{
    SeulementExtraits({F.MathsA, F.EPSPere, F.EPSFils1, F.EPSFils2});
    const uint32_t courant = F.Base->XiCours()->_Courant()->Numero();
    SelectionnerCoursDansFicheCours(O.Contexte, {F.MathsA, F.EPSPere, F.FrancaisB}, true, true);
    // FrancaisB is not extracted: outside the grids it stays off the sheet.
    EXPECT_TRUE(O.Fiche.Cours.contains(F.MathsA));
    EXPECT_TRUE(O.Fiche.Cours.contains(F.EPSPere));
    EXPECT_FALSE(O.Fiche.Cours.contains(F.FrancaisB));
    EXPECT_EQ(O.Ecrans.Selection, (std::set<uint32_t>{F.MathsA, F.EPSPere, F.EPSFils1, F.EPSFils2}));
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), courant);

    // An empty load hides the sheet; without a sheet nothing happens.
    SelectionnerCoursDansFicheCours(O.Contexte, {}, true, true);
    EXPECT_TRUE(O.Fiche.Cours.empty());
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("MasquerFiche")));
    O.Contexte.Fiche = nullptr;
    SelectionnerCoursDansFicheCours(O.Contexte, {F.MathsA}, true, true);
}

TEST_F(SelectionFicheEssai, ApresUneOperationLaFicheGardeSesCoursPlaces)
{
    O.Fiche.AjouterLesCours({F.MathsA, F.NonPlace});
    O.Ecrans.Niveau2 = QStringLiteral("PLANNINGGENERALNG");
    // Outside the course list an unplaced course leaves the sheet, extracted or not.
    O.Ecrans.ListeCours = false;
    ActualiserApresOperationCours(O.Contexte, {F.MathsA}, true);
    EXPECT_TRUE(O.Fiche.Cours.contains(F.MathsA));
    EXPECT_FALSE(O.Fiche.Cours.contains(F.NonPlace));
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("Actualiser")));
    EXPECT_EQ(O.Ecrans.Appels.last(), QStringLiteral("Rafraichir(0,0,0,1)"));
    // Without a sheet nothing fails.
    O.Contexte.Fiche = nullptr;
    ActualiserApresOperationCours(O.Contexte, {F.MathsA}, false);
}

} // namespace
} // namespace orv
