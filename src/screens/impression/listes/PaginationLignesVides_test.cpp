#include "screens/impression/listes/PaginationLignesVides.h"

#include "screens/impression/listes/OptionsForcees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

// The rows of a run as texts: "" a blank row, "#name" a heading ("#name+" continued), "T" the
// column titles, "name.i" a row of a list.
struct TLignes
{
    std::vector<std::string> Lignes;
    TPaginationLignesVides Pages;

    explicit TLignes(int32_t AParPage)
        : Pages(AParPage, [this] { return int32_t(Lignes.size()); }, [this] { Lignes.emplace_back(); })
    {
    }
    void Remplir(int32_t ANombre)
    {
        for (int32_t i = 0; i < ANombre; ++i)
            Lignes.emplace_back("x");
    }
    // A list with its heading block of three rows (heading, blank, titles), as the students of a
    // promotion or a group print.
    void Liste(const std::string& ANom, int32_t ANombre, bool ARepeter = true)
    {
        Pages.EcrireBloc(
            3, ANombre,
            [&](bool ASuite) {
                Lignes.push_back("#" + ANom + (ASuite ? "+" : ""));
                Lignes.emplace_back();
                Lignes.emplace_back("T");
            },
            [&](int32_t i) { Lignes.push_back(ANom + "." + std::to_string(i)); }, ARepeter);
    }
    // The rank (from 1) of the first row equal to ATexte, 0 when none.
    int32_t Rang(const std::string& ATexte) const
    {
        for (size_t i = 0; i < Lignes.size(); ++i)
            if (Lignes[i] == ATexte)
                return int32_t(i) + 1;
        return 0;
    }
    int32_t Nombre(const std::string& ATexte) const { return int32_t(std::count(Lignes.begin(), Lignes.end(), ATexte)); }
};

struct TCasBloc
{
    const char* Nom;
    int32_t ParPage;
    int32_t Avant;       // rows written before the list
    int32_t Eleves;      // rows of the list
    int32_t RangEntete;  // where its heading lands
    int32_t Suites;      // continued headings
};

class PaginationBloc : public ::testing::TestWithParam<TCasBloc>
{
};

// A block of 18 rows and its heading (21 rows) with 30 rows a page moves whole when fewer than 21
// rows are left, stays when exactly 21 are; with 20 rows a page it cannot fit, so it starts where
// it is and is split; a block of several pages repeats its heading on each.
TEST_P(PaginationBloc, PlaceLeBlocEtRepeteSonEntete)
{
    const TCasBloc c = GetParam();
    TLignes l(c.ParPage);
    l.Remplir(c.Avant);
    l.Liste("A", c.Eleves);
    EXPECT_EQ(l.Rang("#A"), c.RangEntete);
    EXPECT_EQ(l.Nombre("#A+"), c.Suites);
    // Every page that starts inside the list starts with its continued heading and the titles.
    for (size_t debut = size_t(c.RangEntete); debut < l.Lignes.size(); ++debut)
    {
        if (debut % size_t(c.ParPage) != 0)
            continue;
        EXPECT_EQ(l.Lignes[debut], "#A+") << "page starting at row " << debut + 1;
        ASSERT_LT(debut + 2, l.Lignes.size());
        EXPECT_EQ(l.Lignes[debut + 2], "T");
    }
    // Nothing but the rows and headings of the list: all its rows once, in order.
    int32_t suivant = 0;
    for (const std::string& ligne : l.Lignes) {
        if (ligne.rfind("A.", 0) == 0) {
            EXPECT_EQ(ligne, "A." + std::to_string(suivant++));
        }
    }
    EXPECT_EQ(suivant, c.Eleves);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PaginationBloc,
    ::testing::Values(TCasBloc{"moins_de_21_restantes", 30, 10, 18, 31, 0}, TCasBloc{"21_restantes", 30, 9, 18, 10, 0},
                      TCasBloc{"page_vide", 30, 30, 18, 31, 0}, TCasBloc{"trop_long_pour_une_page", 20, 5, 18, 6, 1},
                      TCasBloc{"plusieurs_pages", 10, 0, 25, 1, 3}, TCasBloc{"juste_une_page", 10, 3, 7, 11, 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(PaginationLignesVides, SansRepetitionLeBlocCoupeNeRedonnePasSonEntete)
{
    TLignes l(10);
    l.Liste("A", 25, false);
    EXPECT_EQ(l.Nombre("#A"), 1);
    EXPECT_EQ(l.Nombre("#A+"), 0);
    EXPECT_EQ(int32_t(l.Lignes.size()), 28);
}

TEST(PaginationLignesVides, UnBlocSansLigneNEcritRienEtNeChangePasDePage)
{
    TLignes l(10);
    l.Remplir(9);
    l.Liste("A", 0);
    EXPECT_EQ(int32_t(l.Lignes.size()), 9);
}

// With one list per page off, two lists are separated by one blank row and none follows the
// last; with it on, each list starts a page and the last page is completed.
TEST(PaginationLignesVides, SeparationDesListes)
{
    for (const bool parPage : {false, true})
    {
        SCOPED_TRACE(parPage);
        TLignes l(30);
        l.Liste("A", 2);
        l.Pages.Separer(parPage, false);
        l.Liste("B", 2);
        l.Pages.Separer(parPage, true);
        if (parPage)
        {
            EXPECT_EQ(l.Rang("#B"), 31);
            EXPECT_EQ(l.Lignes.size(), 60U);
        }
        else
        {
            EXPECT_EQ(l.Rang("#B"), 7);
            EXPECT_EQ(l.Lignes[5], "");
            EXPECT_EQ(l.Lignes.back(), "B.1");
        }
    }
}

TEST(PaginationLignesVides, PasserPageSiNecessaire)
{
    struct TCas
    {
        int32_t Avant, Bloc;
        bool Passe;
        int32_t Apres;
    } cas[] = {
        {3, 11, false, 3},  // longer than a page: starts where it is
        {0, 4, true, 0},    // already at the top of a page
        {3, 7, false, 3},   // fits in what is left
        {4, 7, true, 10},   // would be cut: the page is completed
        {10, 10, true, 10}, // the top of the second page
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Avant * 100 + c.Bloc);
        TLignes l(10);
        l.Remplir(c.Avant);
        EXPECT_EQ(l.Pages.PasserPageSiNecessaire(c.Bloc), c.Passe);
        EXPECT_EQ(int32_t(l.Lignes.size()), c.Apres);
    }
}

// The links print completes the page before a part whose line and links title would come last
// on a page: with 10 rows a page, a part line due on row 9 starts the next page.
TEST(PaginationLignesVides, FinDePageProche)
{
    struct TCas
    {
        int32_t Avant;
        bool Proche;
    } cas[] = {{8, true}, {9, true}, {10, true}, {7, false}, {0, true}, {11, false}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Avant);
        TLignes l(10);
        l.Remplir(c.Avant);
        EXPECT_EQ(l.Pages.FinDePageProche(2), c.Proche);
    }
    TLignes l(10);
    l.Remplir(8);
    if (l.Pages.FinDePageProche(2))
        l.Pages.CompleterPage();
    EXPECT_EQ(l.Lignes.size(), 10U);
    // A page too short for the look-ahead never counts as near its end.
    TLignes courte(2);
    EXPECT_FALSE(courte.Pages.FinDePageProche(2));
}

// Page n belongs to the resource of its first row; a document starts on page 1 and wherever the
// resource changes; past the rows there is none.
TEST(PaginationLignesVides, RessourceEtDocumentDeLaPage)
{
    const std::vector<uint32_t> ressources = {7, 7, 7, 7, 7, 7, 7, 9, 9, 9, 9, 9, 9, 9, 9, 4, 4};
    const auto ressourceDeLaPage = [&ressources](int32_t APage) -> std::optional<uint32_t> {
        const int32_t rang = TPaginationLignesVides::RangPremiereLigne(APage, 5);
        if (rang < 1 || rang > int32_t(ressources.size()))
            return std::nullopt;
        return ressources[size_t(rang - 1)];
    };
    EXPECT_EQ(TPaginationLignesVides::RangPremiereLigne(3, 5), 11);
    EXPECT_EQ(TPaginationLignesVides::RangPremiereLigne(3, 0), 3);
    const struct
    {
        int32_t Page;
        bool Nouveau;
        std::optional<uint32_t> Ressource;
    } attendus[] = {{1, true, 7}, {2, false, 7}, {3, true, 9}, {4, true, 4}, {5, false, std::nullopt}};
    for (const auto& a : attendus)
    {
        SCOPED_TRACE(a.Page);
        std::optional<uint32_t> ressource;
        EXPECT_EQ(TPaginationLignesVides::NouveauDocument(a.Page, ressourceDeLaPage, &ressource), a.Nouveau);
        EXPECT_EQ(ressource, a.Ressource);
    }
}

TEST(PaginationLignesVides, UnePageDeMoinsDUneLigneEnVautUne)
{
    TLignes l(0);
    EXPECT_EQ(l.Pages.LignesParPage(), 1);
    l.Liste("A", 2);
    // The heading does not fit with a row on a page of one: it is not repeated.
    EXPECT_EQ(l.Nombre("#A+"), 0);
}

// The flags forced on for a run get their saved values back at its end, also when it fails.
TEST(OptionsForcees, RendLesValeursSauveesMemeSurEchec)
{
    bool parRessource = false;
    bool parPage = true;
    {
        TOptionsForcees forcees({&parRessource, &parPage}, true);
        EXPECT_TRUE(parRessource);
        EXPECT_TRUE(parPage);
    }
    EXPECT_FALSE(parRessource);
    EXPECT_TRUE(parPage);
    parPage = false;
    EXPECT_THROW(
        {
            TOptionsForcees forcees({&parRessource, &parPage}, true);
            throw std::runtime_error("échec");
        },
        std::runtime_error);
    EXPECT_FALSE(parRessource);
    EXPECT_FALSE(parPage);
    {
        // A target that does not force them leaves them as they are.
        TOptionsForcees forcees({&parRessource, &parPage}, false);
        EXPECT_FALSE(parRessource);
        EXPECT_FALSE(parPage);
    }
}

} // namespace
} // namespace orv
