// The heading protocol of the lists grouped by family, on elements held in a map: rows per
// sub-family, heading 0 last, folding and the user's set, headings that go with their last
// element, the edit mode's frozen ranks, the selection and the type-ahead.

#include "data/lignes/AffichageListeRubriques.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

enum class TypeColonneRubEssai : uint8_t { ColRubAucune, ColRubNom, ColRubValeur };
using ColR = TypeColonneRubEssai;

struct TypeLigneRubEssai : TypeLigneAffichage
{
    uint32_t FNombreFils = 0;
    uint32_t FArticleCumulRub = 0;
    QString Rubriques;
    QByteArray CleRubrique;
    QString Nom;
    QByteArray CleNom;
    int32_t Valeur = 0;
};

struct TElementRubEssai
{
    QString Nom;
    int32_t Valeur = 0;
    std::vector<uint32_t> SousFamilles;
};

class TRubriquesMemoEssai : public IRubriquesDeployees
{
public:
    void DefinirDeployee(uint32_t ARubrique, bool ADeployee) override
    {
        if (ADeployee)
            Deployees.insert(ARubrique);
        else
            Deployees.erase(ARubrique);
    }
    std::set<uint32_t> Deployees;
};

class TAffichageRubriquesEssai : public TAffichageListeRubriques<TypeLigneRubEssai, TypeColonneRubEssai>
{
public:
    explicit TAffichageRubriquesEssai(TRubriquesMemoEssai& AMemo)
        : TAffichageListeRubriques(ColR::ColRubNom, TEnsembleColonnesLignes{ColR::ColRubNom, ColR::ColRubValeur}, 3)
    {
        RubriquesDeployees = &AMemo;
        RubriqueEstDeployee = [&AMemo](uint32_t R) { return AMemo.Deployees.count(R) != 0; };
    }

    std::map<uint32_t, TElementRubEssai> Elements;
    std::map<uint32_t, QString> NomsSousFamilles;

    // The element numbers of the shown rows, 0 for a heading, in rank order.
    std::vector<uint32_t> Ordre()
    {
        std::vector<uint32_t> r;
        for (uint32_t rang = 1; rang <= NombreArticlesVisibles(); ++rang)
            r.push_back(NumeroDuRang(rang));
        return r;
    }
    // The rubric of each shown row, in rank order.
    std::vector<uint32_t> RubriquesOrdre()
    {
        std::vector<uint32_t> r;
        for (uint32_t rang = 1; rang <= NombreArticlesVisibles(); ++rang)
            r.push_back(GetArticleDeRang(rang)->Contenu.FNumeroRubrique);
        return r;
    }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override
    {
        std::vector<uint32_t> r;
        if (AExtraits)
            for (const auto& [n, e] : Elements)
                r.push_back(n);
        return r;
    }
    bool ArticleExiste(uint32_t ANumero) override { return Elements.count(ANumero) != 0; }
    std::vector<uint32_t> RubriquesDeElement(uint32_t ANumero) override { return Elements.at(ANumero).SousFamilles; }
    QString TitreRubrique(uint32_t ARubrique) override
    {
        const auto it = NomsSousFamilles.find(ARubrique);
        return it == NomsSousFamilles.end() ? QStringLiteral("Sans rubrique") : it->second;
    }
    void InitialiserValeurNecessairePourColTri(TypeLigneRubEssai& L, ColR C) override
    {
        const TElementRubEssai& e = Elements.at(L.Numero);
        if (C == ColR::ColRubNom) {
            L.Nom = e.Nom;
            L.CleNom = CleTriTexte(e.Nom);
        } else if (C == ColR::ColRubValeur)
            L.Valeur = e.Valeur;
    }
    void InitialiserValeursNecessairesPourAffichage(TypeLigneRubEssai& L, ColR C) override
    {
        InitialiserValeurNecessairePourColTri(L, C);
    }
    int32_t CompareIndexTriSelonColonne(const TypeLigneRubEssai& A, const TypeLigneRubEssai& B, ColR C) const override
    {
        if (C == ColR::ColRubNom)
            return ComparerClesTri(A.CleNom, B.CleNom);
        if (C == ColR::ColRubValeur)
            return A.Valeur < B.Valeur ? -1 : (A.Valeur > B.Valeur ? 1 : 0);
        return 0;
    }
    bool ColonneDeNom(const QString& ANom, ColR& C) const override
    {
        if (ANom != QLatin1String("ColRubNom"))
            return false;
        C = ColR::ColRubNom;
        return true;
    }
    QString TexteColonne(const TypeLigneRubEssai& L, ColR) const override { return L.Nom; }
    // Only the name can be searched.
    bool MasqueRecherche(const QString& AChaine, ColR C, TypeLigneRubEssai& M) const override
    {
        if (C != ColR::ColRubNom)
            return false;
        M.CleNom = CleTriTexte(AChaine);
        return true;
    }
};

// Sub-families 10 "Licences", 20 "Masters", 30 "Doctorats"; element 1 in all three, element 2
// in "Masters", element 3 in none.
class AffichageListeRubriques : public ::testing::Test
{
protected:
    void SetUp() override
    {
        L.NomsSousFamilles = {{10, QStringLiteral("Licences")}, {20, QStringLiteral("Masters")},
                              {30, QStringLiteral("Doctorats")}};
        L.Elements = {{1, {QStringLiteral("Alpha"), 5, {10, 20, 30}}},
                      {2, {QStringLiteral("Beta"), 1, {20}}},
                      {3, {QStringLiteral("Gamma"), 3, {}}}};
        Memo.Deployees = {0, 10, 20, 30};
    }

    TRubriquesMemoEssai Memo;
    TAffichageRubriquesEssai L{Memo};
};

TEST_F(AffichageListeRubriques, UneLigneParSousFamilleEtLaRubriqueZeroEnDernier)
{
    L.InitialiserRubriques(7, true, false);
    // Headings by title: Doctorats, Licences, Masters, then the heading of no sub-family.
    EXPECT_EQ(L.Ordre(), (std::vector<uint32_t>{0, 1, 0, 1, 0, 1, 2, 0, 3}));
    EXPECT_EQ(L.RubriquesOrdre(), (std::vector<uint32_t>{30, 30, 10, 10, 20, 20, 20, 0, 0}));
    EXPECT_EQ(L.ArticlesDuNumero(1).size(), 3u);
    EXPECT_EQ(L.ArticleRubrique(20)->Contenu.FNombreFils, 2u);
    EXPECT_EQ(L.ArticleRubrique(0)->Contenu.Rubriques, QStringLiteral("Sans rubrique"));
    EXPECT_EQ(L.NombreExtraitEtNonExtrait(), 3u);

    // Without grouping, one plain row each, by name.
    L.InitialiserRubriques(7, false, false);
    EXPECT_EQ(L.Ordre(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(AffichageListeRubriques, PlierRetireLaSelectionEtLeReglageSurvitALaReconstruction)
{
    L.InitialiserRubriques(7, true, false);
    L.SetSelectionSelonNumeros({2});
    ASSERT_EQ(L.NombreSelectionnes(), 1u);
    L.PloyerOuDeployerLaRubriqueNumero(20, false);
    EXPECT_EQ(L.NombreSelectionnes(), 0u);
    EXPECT_EQ(Memo.Deployees.count(20), 0u);
    EXPECT_EQ(L.NumeroPremierSelectionne(), 0u);

    L.InitialiserRubriques(7, true, false);
    EXPECT_FALSE(L.ArticleRubrique(20)->Contenu.FRubriqueDeployee);
    EXPECT_EQ(L.Ordre(), (std::vector<uint32_t>{0, 1, 0, 1, 0, 0, 3}));

    L.PloyerOuDeployerLaRubriqueNumero(20, true);
    EXPECT_EQ(Memo.Deployees.count(20), 1u);
    EXPECT_EQ(L.NombreArticlesVisibles(), 9u);
}

TEST_F(AffichageListeRubriques, LeDernierElementEmporteSaRubrique)
{
    L.InitialiserRubriques(7, true, false);
    L.Elements.at(2).SousFamilles = {30};
    L.MettreAJourLignes({2});
    // Masters keeps element 1; Doctorats has a second child.
    EXPECT_EQ(L.ArticleRubrique(20)->Contenu.FNombreFils, 1u);
    EXPECT_EQ(L.ArticleRubrique(30)->Contenu.FNombreFils, 2u);

    L.Elements.erase(3);
    L.MettreAJourLignes({3});
    EXPECT_EQ(L.ArticleRubrique(0), nullptr);
    EXPECT_EQ(Memo.Deployees.count(0), 0u);

    // A sub-family renamed is read again with the next update of one of its elements.
    L.NomsSousFamilles[10] = QStringLiteral("Zoologie");
    L.MettreAJourLignes({1});
    EXPECT_EQ(L.RubriquesOrdre().back(), 10u);
}

TEST_F(AffichageListeRubriques, UneMiseAJourGardeLaSelectionSousSaRubrique)
{
    L.InitialiserRubriques(7, true, false);
    // Element 1 selected under Masters (not its first row, under Doctorats).
    // The row table's own selection: no list is on show in this test.
    L.SetSelection({L.RangArticle(L.ArticleDeRubrique(20, 1))});
    L.Elements.at(1).Valeur = 9;
    L.MettreAJourLignes({1});
    ASSERT_EQ(L.Selection().Count(), 1);
    EXPECT_EQ(L.Selection().Get(0)->Contenu.FNumeroRubrique, 20u);

    // A new element of no sub-family under a folded heading 0 unfolds it.
    L.PloyerOuDeployerLaRubriqueNumero(0, false);
    L.Elements[4] = {QStringLiteral("Delta"), 2, {}};
    L.MettreAJourLignes({4});
    EXPECT_TRUE(L.ArticleRubrique(0)->Contenu.FRubriqueDeployee);
    EXPECT_EQ(Memo.Deployees.count(0), 1u);
    EXPECT_NE(L.RangDuNumero(4), 0u);
}

TEST_F(AffichageListeRubriques, EnEditionUneValeurChangeeNeDeplaceAucunRang)
{
    L.InitialiserRubriques(7, false, false);
    ASSERT_EQ(L.Ordre(), (std::vector<uint32_t>{1, 2, 3}));
    L.SetModeEdition(true);
    L.Elements.at(1).Nom = QStringLiteral("Zeta");
    L.MettreAJourLignes({1});
    EXPECT_EQ(L.Ordre(), (std::vector<uint32_t>{1, 2, 3}));
    L.SetModeEdition(false);
    EXPECT_EQ(L.Ordre(), (std::vector<uint32_t>{2, 3, 1}));
}

TEST_F(AffichageListeRubriques, RechercheConfineeALaRubriqueDeLaSelection)
{
    L.InitialiserRubriques(7, true, false);
    // Not searchable: the value column.
    L.SetColTri1(ColR::ColRubValeur);
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("3")), -1);
    L.SetColTri1(ColR::ColRubNom);

    // Under Masters (Alpha, Beta): "b" lands on Beta, "z" on the last row of Masters, never
    // under the heading that follows.
    // The row table's own selection: no list is on show in this test.
    L.SetSelection({L.RangArticle(L.ArticleDeRubrique(20, 1))});
    const uint32_t rangBeta = L.RangArticle(L.ArticleDeRubrique(20, 2));
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("b")), int32_t(rangBeta));
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("z")), int32_t(rangBeta));

    // No selection: the rows of no sub-family.
    L.SetSelection({});
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("a")), int32_t(L.RangDuNumero(3)));
}

TEST_F(AffichageListeRubriques, SelectionParFamilleEtRepliSurLesElements)
{
    L.InitialiserRubriques(7, true, false);
    L.PloyerOuDeployerLaRubriqueNumero(10, false);
    struct TSelectionEssai
    {
        std::map<uint32_t, std::vector<uint32_t>> R;
        bool EstVide() const { return R.empty(); }
        std::vector<uint32_t> GetListeRubriques() const { return {10}; }
        std::vector<uint32_t> GetArticlesSelectionnesDeRubrique(uint32_t A) { return R[A]; }
    } s{{{10, {1}}}};
    // Element 1 under the folded Licences: that heading unfolds; element 3 by its first row.
    L.SetSelectionSelonRelationFamille(&s, {1, 3}, true);
    EXPECT_TRUE(L.ArticleRubrique(10)->Contenu.FRubriqueDeployee);
    EXPECT_EQ(L.GetNumerosSelectionnes(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(L.Selection().Get(0)->Contenu.FNumeroRubrique, 10u);
}

} // namespace
} // namespace orv
