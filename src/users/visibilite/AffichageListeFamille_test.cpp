/*
 * Exercises the rows of the families list against an empty test base filled with three families,
 * two visible and one hidden. The fixture creates each family together with its visibility record,
 * and its filter switch is read through a lambda, so a test can turn filtering off after
 * construction. The rows follow the base only when Initialiser or MettreAJourLignes is called, so
 * a test changes the data or the switch first, then refreshes.
 */
#include "users/visibilite/AffichageListeFamille.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/visibilite/Visibilites.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using A = TypeArticleVisible;
using GF = TypeGenreFamilles;

class AffichageListeFamilleTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    uint32_t Famille(const QString& ANom, uint32_t AProprietaire, std::initializer_list<GF> AGenres, bool AVisible)
    {
        TypeFamille f;
        f.Nom = ANom;
        f.Proprietaire = AProprietaire;
        for (GF g : AGenres)
            f.Genres.Inclure(g);
        const uint32_t n = b().XiFamille()->CreerCS(f);
        V.CreerVisibilite(A::Famille, n, AVisible);
        return n;
    }
    uint32_t Copie(const QString& ANom, uint32_t AGroupe)
    {
        TypeCopieUtilisateur c;
        c.Nom = ANom;
        c.NoCopieGroupe = AGroupe;
        return b().XiCopieUtilisateur()->CreerCS(c);
    }

    // Members are built in the order they are declared, and that order matters: the base before V,
    // V before L, and the group before the user copy that carries its number.
    test::TBaseEssaiVide Base;
    bool Filtrage = true;
    TVisibilites V{*Base.Base, [this] { return Filtrage; }};
    TAffichageListeFamille L{V};
    uint32_t GroupeProfs = [this] {
        TypeCopieGroupeUtilisateur g;
        g.Nom = QStringLiteral("Profs");
        return b().XiCopieGroupeUtilisateur()->CreerCS(g);
    }();
    uint32_t Sciences = Famille(QStringLiteral("sciences"), Copie(QStringLiteral("Dupont"), GroupeProfs),
                                {GF::GF_Cours, GF::GF_Matieres}, true);
    uint32_t Arts = Famille(QStringLiteral("Arts"), Copie(QStringLiteral("Martin"), 0), {}, true);
    uint32_t Cachee = Famille(QStringLiteral("Cachée"), 0, {GF::GF_Salles}, false);
};

TEST_F(AffichageListeFamilleTest, LignesSelonFiltreProprietaireEtGenres)
{
    L.Initialiser();
    ASSERT_EQ(L.NombreArticlesVisibles(), 2u);
    EXPECT_EQ(L.NumeroDuRang(1), Arts);
    EXPECT_EQ(L.NumeroDuRang(2), Sciences);
    const auto sciences = L.GetElementDeRang(2);
    ASSERT_TRUE(sciences);
    EXPECT_EQ(sciences->Proprietaire, QStringLiteral("Dupont"));
    EXPECT_EQ(sciences->Profil, QStringLiteral("Profs"));
    EXPECT_EQ(sciences->Genre, Txt_(u"SupConstMatieres1") + QStringLiteral(", ") + Txt_(u"SupConstCours1"));
    EXPECT_EQ(L.GetHint(QStringLiteral("Proprietaire"), 1), QStringLiteral("Martin"));
    EXPECT_EQ(L.GetHint(QStringLiteral("Profil"), 1), QString());
    // Publiable is a field of the row but not a column GetHint knows.
    EXPECT_EQ(L.GetHint(QStringLiteral("Publiable"), 1), QString());
    EXPECT_FALSE(L.GetElementDeRang(3));
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("SCIENCES")), 2);
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("Inconnue")), -1);

    Filtrage = false;
    L.Initialiser();
    ASSERT_EQ(L.NombreArticlesVisibles(), 3u);
    // The hidden family now takes rank 2, between Arts and sciences, and keeps its own flag at
    // false.
    EXPECT_EQ(L.NumeroDuRang(2), Cachee);
    EXPECT_FALSE(L.GetElementDeRang(2)->EstVisible);
    EXPECT_TRUE(L.GetElementDeRang(2)->Proprietaire.isEmpty());
}

TEST_F(AffichageListeFamilleTest, MiseAJourEtSelection)
{
    L.Initialiser();
    // The row table's own selection: no list is on show in this test.
    L.SetSelection({1, 2, 7});
    // Rank 7 has no row among the two and is left out.
    EXPECT_EQ(L.GetFamillesSelectionnes(), (std::set<uint32_t>{Arts, Sciences}));
    V.ModifierVisibilite(A::Famille, Arts, false);
    L.MettreAJourLignes({Arts});
    EXPECT_EQ(L.NombreArticlesVisibles(), 1u);
    // Arts lost its row and its place in the selection; sciences moved from rank 2 to 1 and is
    // still selected.
    EXPECT_EQ(L.GetSelection(), std::set<int32_t>{1});

    TypeFamille f = b().XiFamille()->Get(Sciences);
    f.Nom = QStringLiteral("Zoologie");
    b().XiFamille()->ModifierCS(Sciences, f);
    V.ModifierVisibilite(A::Famille, Cachee, true);
    L.MettreAJourLignes({Sciences, Cachee});
    // Cachée enters and the renamed family sorts after it, so one call covers both an added and a
    // changed row.
    EXPECT_EQ(L.NumeroDuRang(1), Cachee);
    EXPECT_EQ(L.GetHint(QStringLiteral("Nom"), 2), QStringLiteral("Zoologie"));
    L.SetSelectionSelonFamilles({Arts, Cachee});
    // Arts is hidden and has no row, so only Cachée is taken.
    EXPECT_EQ(L.GetSelection(), std::set<int32_t>{1});
    L.MettreAJourLignes({});
    EXPECT_EQ(L.NombreArticlesVisibles(), 2u);
}

} // namespace

} // namespace orv
