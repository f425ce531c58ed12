// The graph kept as its missing pairs gives the dense graph's partition (anti-relation mode) and
// greedy cliques, node for node and in the same order, on graphs of every density, with a class
// per node and with nodes sharing classes.
#include "controls/grillemodele/Cliques.h"
#include "controls/grillemodele/GrapheComplementaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>

namespace orv {
namespace {

// The same pairs missing in both graphs: the dense one relates every other pair.
struct GraphesJumeaux
{
    GraphesJumeaux(int32_t ANbNoeuds, uint32_t APourMille, uint32_t AGraine) : Creux(ANbNoeuds)
    {
        uint32_t alea = AGraine;
        for (int32_t a = 0; a < ANbNoeuds; ++a)
            for (int32_t b = 0; b < a; ++b) {
                alea = alea * 1103515245u + 12345u;
                if (((alea >> 8) & 0xFFFF) % 1000 < APourMille)
                    Creux.DeclarerNonRelation(a, b);
                else
                    Dense.DeclarerRelation(a, b, true);
            }
        // Declared twice, and in the other order: counted once.
        if (ANbNoeuds > 3) {
            Creux.DeclarerNonRelation(1, 3);
            Creux.DeclarerNonRelation(3, 1);
            Dense.DeclarerRelation(1, 3, false);
        }
    }
    TGrapheNonOriente Dense;
    TGrapheComplementaire Creux;
};

// The cliques of a search over ANoeuds, the search stopped after the first ANombre of them.
std::vector<std::vector<int32_t>> CliquesDense(TGrapheNonOriente& AGraphe, const std::vector<int32_t>& ANoeuds,
                                               size_t ANombre = SIZE_MAX)
{
    std::vector<std::vector<int32_t>> r;
    TSousGraphe s(&AGraphe);
    s.Constituer(ANoeuds);
    s.ExtraireCliques([&](const std::vector<int32_t>& c) {
        r.push_back(c);
        return r.size() == ANombre;
    });
    return r;
}

std::vector<std::vector<int32_t>> CliquesCreux(TGrapheComplementaire& AGraphe, const std::vector<int32_t>& ANoeuds,
                                               size_t ANombre = SIZE_MAX)
{
    std::vector<std::vector<int32_t>> r;
    AGraphe.ExtraireCliques(ANoeuds, [&](const std::vector<int32_t>& c) {
        r.push_back(c);
        return r.size() == ANombre;
    });
    return r;
}

// Nodes dealt into classes (in a scrambled order), pairs of classes missing at random, a class
// missing with itself or not: the dense graph relates two nodes unless their classes are missing.
struct GraphesJumeauxParClasses
{
    GraphesJumeauxParClasses(int32_t ANbNoeuds, int32_t ANbClasses, uint32_t APourMille, uint32_t AGraine,
                             bool AChaqueClasseAvecElleMeme = false)
        : Creux(Classes(ANbNoeuds, ANbClasses, AGraine), ANbClasses)
    {
        uint32_t alea = AGraine;
        std::vector<std::vector<bool>> manque(static_cast<size_t>(ANbClasses), std::vector<bool>(static_cast<size_t>(ANbClasses)));
        for (int32_t a = 0; a < ANbClasses; ++a)
            for (int32_t b = 0; b <= a; ++b) {
                alea = alea * 1103515245u + 12345u;
                if ((a == b && AChaqueClasseAvecElleMeme) || ((alea >> 8) & 0xFFFF) % 1000 < APourMille) {
                    manque[size_t(a)][size_t(b)] = manque[size_t(b)][size_t(a)] = true;
                    Creux.DeclarerNonRelation(b, a);
                }
            }
        const std::vector<int32_t> classes = Classes(ANbNoeuds, ANbClasses, AGraine);
        for (int32_t x = 0; x < ANbNoeuds; ++x)
            for (int32_t y = 0; y < x; ++y)
                Dense.DeclarerRelation(x, y, !manque[size_t(classes[size_t(x)])][size_t(classes[size_t(y)])]);
    }
    static std::vector<int32_t> Classes(int32_t ANbNoeuds, int32_t ANbClasses, uint32_t AGraine)
    {
        std::vector<int32_t> r;
        for (int32_t x = 0; x < ANbNoeuds; ++x)
            r.push_back(int32_t((uint32_t(x) * 2654435761u + AGraine) % uint32_t(ANbClasses)));
        return r;
    }
    TGrapheNonOriente Dense;
    TGrapheComplementaire Creux;
};

TEST(GrapheComplementaire, RelationsEtPaires)
{
    TGrapheComplementaire g(4);
    g.DeclarerNonRelation(0, 2);
    g.DeclarerNonRelation(2, 2); // ignored
    g.DeclarerNonRelation(1, 9); // out of the graph: ignored
    EXPECT_FALSE(g.EnRelation(0, 2));
    EXPECT_FALSE(g.EnRelation(2, 0));
    EXPECT_TRUE(g.EnRelation(1, 3));
    EXPECT_FALSE(g.EnRelation(3, 3));
    std::vector<int32_t> isoles;
    TypePartitionIndices groupes;
    g.Partitionner(isoles, groupes);
    EXPECT_EQ(isoles, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(groupes, (TypePartitionIndices{{0, 2}}));
    EXPECT_EQ(CliquesCreux(g, {0, 2}), (std::vector<std::vector<int32_t>>{{0}, {2}}));
    EXPECT_TRUE(g.EstMasque(0) && g.EstMasque(2) && !g.EstMasque(1));
    EXPECT_FALSE(g.EnRelation(0, 1)); // a masked node is related to nothing
}

TEST(GrapheComplementaire, PartitionEtCliquesDuGrapheDense)
{
    // Densities of missing pairs from a few per thousand to nearly all, so that groups range
    // from many small components to one, and tabs from one node to many.
    const uint32_t densites[] = {2, 10, 40, 150, 400, 800, 990};
    int32_t essai = 0;
    for (uint32_t densite : densites)
        for (int32_t n : {1, 2, 5, 17, 64, 65, 130, 260}) {
            ++essai;
            GraphesJumeaux g(n, densite, uint32_t(essai) * 7919u);
            std::vector<int32_t> isoles, isolesDense;
            TypePartitionIndices groupes, groupesDense;
            g.Creux.Partitionner(isoles, groupes);
            g.Dense.Partitionner(isolesDense, groupesDense, n - 1);
            ASSERT_EQ(isoles, isolesDense) << "densite " << densite << ", " << n << " noeuds";
            ASSERT_EQ(groupes, groupesDense) << "densite " << densite << ", " << n << " noeuds";
            for (const std::vector<int32_t>& groupe : groupes)
                ASSERT_EQ(CliquesCreux(g.Creux, groupe), CliquesDense(g.Dense, groupe))
                    << "densite " << densite << ", " << n << " noeuds";
        }
}

TEST(GrapheComplementaire, NoeudsParClassesCommeLeGrapheDense)
{
    int32_t essai = 0;
    for (uint32_t densite : {20u, 120u, 400u, 850u})
        for (int32_t classes : {1, 3, 12, 40})
            for (int32_t n : {2, 30, 90, 200}) {
                ++essai;
                GraphesJumeauxParClasses g(n, classes, densite, uint32_t(essai) * 104729u);
                std::vector<int32_t> isoles, isolesDense;
                TypePartitionIndices groupes, groupesDense;
                g.Creux.Partitionner(isoles, groupes);
                g.Dense.Partitionner(isolesDense, groupesDense, n - 1);
                const auto nom = [&] {
                    return "densite " + std::to_string(densite) + ", " + std::to_string(classes) + " classes, " +
                           std::to_string(n) + " noeuds";
                };
                ASSERT_EQ(isoles, isolesDense) << nom();
                ASSERT_EQ(groupes, groupesDense) << nom();
                for (const std::vector<int32_t>& groupe : groupes)
                    ASSERT_EQ(CliquesCreux(g.Creux, groupe), CliquesDense(g.Dense, groupe)) << nom();
                for (int32_t x = 0; x < n; ++x)
                    for (int32_t y = 0; y < n; ++y)
                        ASSERT_EQ(g.Creux.EnRelation(x, y), g.Dense.EnRelation(x, y)) << nom();
            }
}

TEST(GrapheComplementaire, LesMasquesDemeurentDUneRechercheALAutre)
{
    // Views that share nodes, in scrambled orders: what a search masked stays masked for the next.
    for (uint32_t densite : {50u, 300u, 700u}) {
        GraphesJumeaux g(40, densite, densite);
        std::vector<int32_t> premiere, seconde;
        for (int32_t i = 0; i < 40; ++i) {
            if (i % 3 != 2)
                premiere.push_back((i * 17) % 40);
            if (i % 2 == 0)
                seconde.push_back((i * 23 + 5) % 40);
        }
        EXPECT_EQ(CliquesCreux(g.Creux, premiere), CliquesDense(g.Dense, premiere)) << densite;
        EXPECT_EQ(CliquesCreux(g.Creux, seconde), CliquesDense(g.Dense, seconde)) << densite;
        for (int32_t i = 0; i < 40; ++i)
            EXPECT_EQ(g.Creux.EstMasque(i), g.Dense.EstMasque(i)) << densite << " noeud " << i;
    }
}

TEST(GrapheComplementaire, GrandesClassesQuiSeChevauchentCommeLeGrapheDense)
{
    // A cell holding the courses of many weeks: classes of tens of blocks that all collide with
    // each other, a few of them with other classes; a first search stopped after a few tabs
    // leaves masked nodes scattered in the view of the next ones.
    int32_t essai = 0;
    for (uint32_t densite : {0u, 60u, 250u, 600u})
        for (int32_t classes : {1, 2, 5, 9})
            for (int32_t n : {40, 130}) {
                ++essai;
                GraphesJumeauxParClasses g(n, classes, densite, uint32_t(essai) * 15485863u, true);
                const auto nom = [&] {
                    return "densite " + std::to_string(densite) + ", " + std::to_string(classes) + " classes, " +
                           std::to_string(n) + " noeuds";
                };
                std::vector<int32_t> moitie, tous;
                for (int32_t x = 0; x < n; ++x) {
                    if (x % 2 == 0)
                        moitie.push_back(x);
                    tous.push_back(x);
                }
                ASSERT_EQ(CliquesCreux(g.Creux, moitie, 3), CliquesDense(g.Dense, moitie, 3)) << nom();
                ASSERT_EQ(CliquesCreux(g.Creux, tous), CliquesDense(g.Dense, tous)) << nom();
                for (int32_t x = 0; x < n; ++x)
                    ASSERT_EQ(g.Creux.EstMasque(x), g.Dense.EstMasque(x)) << nom() << ", noeud " << x;
            }
}

TEST(GrapheComplementaire, UneJourneeDeCellulesPleinesCommeLeGrapheDense)
{
    // A teacher's day at a large base: each of 20 places holds many blocks, all colliding (a
    // class missing with itself), each place colliding with the next one (two-hour courses);
    // the nodes of a place come in a scrambled order. As many tabs as a place holds blocks, so
    // every pass meets nodes taken by the earlier ones all over the view.
    constexpr int32_t Places = 20;
    for (int32_t n : {60, 300, 700})
        for (uint32_t graine : {1u, 7u}) {
            std::vector<int32_t> classes;
            for (int32_t x = 0; x < n; ++x)
                classes.push_back(int32_t((uint32_t(x) * 2654435761u + graine) % uint32_t(Places)));
            TGrapheComplementaire creux(classes, Places);
            for (int32_t c = 0; c < Places; ++c) {
                creux.DeclarerNonRelation(c, c);
                if (c + 1 < Places && (c + graine) % 3 != 0)
                    creux.DeclarerNonRelation(c, c + 1);
            }
            TGrapheNonOriente dense;
            for (int32_t x = 0; x < n; ++x)
                for (int32_t y = 0; y < x; ++y) {
                    const int32_t a = classes[size_t(x)], b = classes[size_t(y)];
                    const int32_t bas = std::min(a, b), haut = std::max(a, b);
                    const bool manque = bas == haut || (haut == bas + 1 && (bas + graine) % 3 != 0);
                    dense.DeclarerRelation(x, y, !manque);
                }
            const std::string nom = std::to_string(n) + " noeuds, graine " + std::to_string(graine);
            // A first search stopped after two tabs over the odd nodes, then every node.
            std::vector<int32_t> impairs, tous;
            for (int32_t x = 0; x < n; ++x) {
                if (x % 2 == 1)
                    impairs.push_back(x);
                tous.push_back(x);
            }
            ASSERT_EQ(CliquesCreux(creux, impairs, 2), CliquesDense(dense, impairs, 2)) << nom;
            const std::vector<std::vector<int32_t>> onglets = CliquesCreux(creux, tous);
            ASSERT_EQ(onglets, CliquesDense(dense, tous)) << nom;
            EXPECT_GE(onglets.size(), size_t(n / Places)) << nom;
        }
}

TEST(GrapheComplementaire, CellulesAuHasardCommeLeGrapheDense)
{
    // Cells of 1 to 80 blocks as the layout makes them: a block's rows and lanes drawn at random,
    // the blocks of one place in a class (colliding with each other unless they hold no lane),
    // two classes missing when they share a row and a lane. The view in a scrambled order; a
    // first search stopped after a few tabs leaves masked nodes through the view of the second.
    uint32_t alea = 331;
    const auto tirer = [&](uint32_t AModulo) {
        alea = alea * 1103515245u + 12345u;
        return uint32_t((alea >> 16) & 0x7FFF) % AModulo;
    };
    for (int32_t essai = 0; essai < 3000; ++essai) {
        const int32_t n = 1 + int32_t(tirer(80));
        const uint32_t lignes = 1 + tirer(12), couloirs = 1 + tirer(4);
        struct TPlace
        {
            uint32_t Debut, Fin, Couloirs;
            bool operator==(const TPlace&) const = default;
        };
        std::vector<TPlace> places;
        std::vector<int32_t> classes;
        for (int32_t x = 0; x < n; ++x) {
            const uint32_t debut = tirer(lignes);
            const TPlace p{debut, debut + tirer(std::min(lignes - debut, 3u)), tirer(1u << couloirs)};
            const auto it = std::find(places.begin(), places.end(), p);
            classes.push_back(int32_t(it - places.begin()));
            if (it == places.end())
                places.push_back(p);
        }
        const auto manque = [&](size_t a, size_t b) {
            return (places[a].Couloirs & places[b].Couloirs) != 0 && places[a].Debut <= places[b].Fin &&
                   places[b].Debut <= places[a].Fin;
        };
        TGrapheComplementaire creux(classes, int32_t(places.size()));
        for (size_t a = 0; a < places.size(); ++a)
            for (size_t b = 0; b <= a; ++b)
                if (manque(a, b))
                    creux.DeclarerNonRelation(int32_t(a), int32_t(b));
        TGrapheNonOriente dense;
        for (int32_t x = 0; x < n; ++x)
            for (int32_t y = 0; y < x; ++y)
                dense.DeclarerRelation(x, y, !manque(size_t(classes[size_t(x)]), size_t(classes[size_t(y)])));
        std::vector<int32_t> vue;
        const int32_t pas = n % 7 == 0 ? 1 : 7;
        for (int32_t i = 0; i < n; ++i)
            vue.push_back(int32_t((i * pas + essai) % n));
        const std::string nom = "essai " + std::to_string(essai) + ", " + std::to_string(n) + " blocs";
        ASSERT_EQ(CliquesCreux(creux, vue, 1 + size_t(essai % 4)), CliquesDense(dense, vue, 1 + size_t(essai % 4)))
            << nom;
        std::reverse(vue.begin(), vue.end());
        ASSERT_EQ(CliquesCreux(creux, vue), CliquesDense(dense, vue)) << nom;
    }
}

TEST(GrapheComplementaire, UnRappelQuiRepondVraiArreteLaRecherche)
{
    TGrapheComplementaire g(3);
    g.DeclarerNonRelation(1, 1); // a class of one node: nothing to miss
    g.DeclarerNonRelation(0, 1);
    g.DeclarerNonRelation(1, 2);
    int32_t n = 0;
    g.ExtraireCliques({0, 1, 2}, [&](const std::vector<int32_t>& c) {
        EXPECT_EQ(c, (std::vector<int32_t>{0, 2}));
        return ++n > 0;
    });
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(g.EstMasque(1));
}

} // namespace
} // namespace orv
