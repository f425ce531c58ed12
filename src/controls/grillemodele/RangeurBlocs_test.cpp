// The layout of colliding blocks: graphs, components, greedy cliques, tab groups and the tab
// shown.
#include "controls/grillemodele/Cliques.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/GrilleModeleEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::PositionEssai;

// A relation belongs to the unordered pair, so one triangle of the matrix is enough: what is
// declared as (3, 1) must read the same as (1, 3), and declaring it false in either order must
// undo it.
TEST(GrapheCliques, RelationsEnMatriceTriangulaire)
{
    TGrapheNonOriente g;
    g.DeclarerRelation(3, 1, true);
    // A node is never related to itself: this declaration is accepted, yet the pair still reads as
    // false below.
    g.DeclarerRelation(2, 2, true);
    EXPECT_TRUE(g.EnRelation(1, 3));
    EXPECT_TRUE(g.EnRelation(3, 1));
    EXPECT_FALSE(g.EnRelation(2, 2));
    // Node 9 lies beyond the highest declared index, 3; such a pair reads as unrelated and does
    // not extend the graph.
    EXPECT_FALSE(g.EnRelation(0, 9));
    EXPECT_EQ(g.GetIndiceMax(), 3);
    g.DeclarerRelation(1, 3, false);
    EXPECT_FALSE(g.EnRelation(1, 3));

    g.DeclarerClique({0, 1, 2});
    // Masking hides the relations of a node without touching the others: of the pairs 0-1, 0-2 and
    // 1-2, just 0-2 remains visible.
    g.MasquerNoeuds({1});
    EXPECT_TRUE(g.EstMasque(1));
    EXPECT_FALSE(g.EnRelation(0, 1));
    EXPECT_FALSE(g.EnRelation(1, 2));
    EXPECT_TRUE(g.EnRelation(0, 2));
    // Clearing drops masks as well as relations; an index of -1 denotes a graph with no nodes.
    g.Clear();
    EXPECT_EQ(g.GetIndiceMax(), -1);
    EXPECT_FALSE(g.EstMasque(1));
}

TEST(GrapheCliques, ComposantesDeLaRelationEtDeSonComplement)
{
    TGrapheNonOriente g;
    // 0-2, 2-4 and 1-3: two chains; 5 alone (made present by a false relation).
    g.DeclarerRelation(0, 2, true);
    g.DeclarerRelation(4, 2, true);
    g.DeclarerRelation(1, 3, true);
    g.DeclarerRelation(5, 0, false);
    std::vector<int32_t> isoles;
    TypePartitionIndices groupes;
    // With no bound given, the partition covers the nodes up to the highest index declared, here
    // 5.
    g.Partitionner(isoles, groupes);
    EXPECT_EQ(isoles, (std::vector<int32_t>{5}));
    EXPECT_EQ(groupes, (TypePartitionIndices{{0, 2, 4}, {1, 3}}));

    // The complement over nodes 0..2: 0 and 1 unrelated, 1 and 2 unrelated, 0 and 2 related.
    g.Partitionner(isoles, groupes, 2);
    // The vectors still held the first partition when passed in, so this also checks that their
    // old content is replaced. Nodes 0 and 2 are not linked in the complement, but both are linked
    // to 1, which puts all three in one group.
    EXPECT_TRUE(isoles.empty());
    EXPECT_EQ(groupes, (TypePartitionIndices{{0, 1, 2}}));
}

// The partition as the rule states it, pair by pair: the reference for the one read by words.
void PartitionDeReference(const TGrapheNonOriente& AGraphe, int32_t AMax, bool AAnti, std::vector<int32_t>& AIsoles,
                          TypePartitionIndices& AGroupes)
{
    // The inequality flips the test in anti mode: two nodes are then linked when they are not
    // related.
    const auto lie = [&](int32_t a, int32_t b) { return AGraphe.EnRelation(a, b) != AAnti; };
    TypePartitionIndices g;
    // First pass: each node joins the first group holding a node linked to it, or opens a new one.
    // A node linked to two groups leaves them apart for now: with links 0-2 and 1-2, this gives
    // {0, 2} and {1}, which the merging below turns into {0, 2, 1}.
    for (int32_t a = 0; a <= AMax; ++a) {
        size_t j = 0;
        while (j < g.size() && std::none_of(g[j].begin(), g[j].end(), [&](int32_t m) { return lie(m, a); }))
            ++j;
        if (j == g.size())
            g.emplace_back();
        g[j].push_back(a);
    }
    bool fusion;
    // A pass is repeated as long as it merged something, because a group that has grown may now be
    // linked to one it had already been compared with and passed over.
    do {
        fusion = false;
        for (size_t j = 0; j < g.size(); ++j)
            for (size_t k = j + 1; k < g.size();) {
                bool l = false;
                for (int32_t x : g[j])
                    for (int32_t y : g[k])
                        l = l || lie(x, y);
                if (!l) {
                    ++k;
                    continue;
                }
                g[j].insert(g[j].end(), g[k].begin(), g[k].end());
                // The last group fills the hole, and k stays put so that this moved group is
                // compared too. It also changes the order of the groups, which the implementation
                // has to reproduce since the results are compared element by element.
                g[k] = g.back();
                g.pop_back();
                fusion = true;
            }
    } while (fusion);
    AIsoles.clear();
    AGroupes.clear();
    for (const auto& x : g)
        (x.size() == 1 ? AIsoles.push_back(x[0]) : AGroupes.push_back(x));
}

TEST(GrapheCliques, PartitionConformeALaRegleSurDesGraphesVaries)
{
    uint32_t alea = 12345;
    // Unsigned arithmetic wraps, so the fixed seed gives the same graphs on every run. The values
    // are the 15 bits above the low 16, from 0 to 32767.
    const auto suivant = [&] { return alea = alea * 1103515245u + 12345u, (alea >> 16) & 0x7FFF; };
    for (int32_t essai = 0; essai < 60; ++essai) {
        const int32_t n = 2 + essai * 3; // up to 179 nodes: several words a row
        const uint32_t densite = 1 + uint32_t(essai % 6) * 6; // percent of related pairs
        TGrapheNonOriente g;
        for (int32_t a = 0; a < n; ++a)
            for (int32_t b = 0; b < a; ++b)
                if (suivant() % 100 < densite)
                    g.DeclarerRelation(a, b, true);
        // Some graphs also carry masked nodes; the reference sees the masks because it reads
        // relations through EnRelation.
        if (essai % 7 == 3)
            g.MasquerNoeuds({0, n / 2});
        // The direct mode has to come first: the anti pass inverts the graph in place.
        for (bool anti : {false, true}) {
            if (anti)
                for (int32_t a = 0; a < n; ++a) // the complement of a sparse graph is dense: make it sparse
                    for (int32_t b = 0; b < a; ++b)
                        g.DeclarerRelation(a, b, !g.EnRelation(a, b));
            // The anti mode needs an explicit bound, n - 1. The direct mode passes -1 and stops at
            // the highest index declared, which can be below n - 1 when the last nodes received no
            // relation, so the reference must use the same limit.
            const int32_t max = anti ? n - 1 : g.GetIndiceMax();
            std::vector<int32_t> isoles, isolesRef;
            TypePartitionIndices groupes, groupesRef;
            g.Partitionner(isoles, groupes, anti ? max : -1);
            PartitionDeReference(g, max, anti, isolesRef, groupesRef);
            EXPECT_EQ(isoles, isolesRef) << essai << (anti ? " anti" : "");
            EXPECT_EQ(groupes, groupesRef) << essai << (anti ? " anti" : "");
        }
    }
}

TEST(GrapheCliques, CliquesGloutonnesDUnSousGraphe)
{
    TGrapheNonOriente g;
    g.DeclarerClique({1, 2, 4});
    g.DeclarerRelation(3, 4, true);
    TSousGraphe s(&g);
    // The order given here matters: extraction starts from the first node of the view, not from
    // the lowest index.
    s.Constituer({4, 3, 2, 1});
    std::vector<std::vector<int32_t>> cliques;
    s.ExtraireCliques([&](const std::vector<int32_t>& c) {
        cliques.push_back(c);
        return false;
    });
    // From the first node of the view: {4, 3} (4 with 3, which is not with 2 or 1), then {2, 1}.
    ASSERT_EQ(cliques.size(), 2u);
    EXPECT_EQ(cliques[0], (std::vector<int32_t>{4, 3}));
    // The size alone is checked, which leaves the order of 2 and 1 inside the clique open.
    EXPECT_EQ(cliques[1].size(), 2u);
    // The view works on the caller's graph: extracted nodes end up masked there, so the graph
    // cannot be reused as it was.
    EXPECT_TRUE(g.EstMasque(1) && g.EstMasque(2) && g.EstMasque(3) && g.EstMasque(4));

    // A callback answering true stops after the first clique.
    TGrapheNonOriente h;
    // The false relation makes both nodes present but unrelated, so two cliques of one node would
    // be delivered if the callback did not stop the extraction.
    h.DeclarerRelation(0, 1, false);
    TSousGraphe t(&h);
    t.Constituer({0, 1});
    int n = 0;
    t.ExtraireCliques([&](const std::vector<int32_t>&) { return ++n > 0; });
    EXPECT_EQ(n, 1);
}

TEST(GrapheCliques, RechercheDeToutesLesCliquesMaximales)
{
    // A triangle 0-1-2 and an edge 2-3.
    TGrapheNonOriente g;
    g.DeclarerClique({0, 1, 2});
    g.DeclarerRelation(2, 3, true);
    // Each clique and then the list are sorted, so the expectations do not depend on the order of
    // exploration. Explorer answers false when no callback asked to stop.
    const auto chercher = [&](bool AAnti) {
        std::vector<std::vector<int32_t>> r;
        UTContexteClique c(&g, [&](const std::vector<int32_t>& q) {
            std::vector<int32_t> t = q;
            std::sort(t.begin(), t.end());
            r.push_back(t);
            return false;
        }, AAnti, false);
        EXPECT_FALSE(c.Explorer());
        std::sort(r.begin(), r.end());
        return r;
    };
    // Only maximal cliques are reported: {0, 1} is absent because 2 extends it.
    EXPECT_EQ(chercher(false), (std::vector<std::vector<int32_t>>{{0, 1, 2}, {2, 3}}));
    // Sets of mutually unrelated nodes.
    EXPECT_EQ(chercher(true), (std::vector<std::vector<int32_t>>{{0, 3}, {1, 3}, {2}}));

    // A callback answering true stops the search.
    int n = 0;
    UTContexteClique arret(&g, [&](const std::vector<int32_t>&) { return ++n > 0; }, false, false);
    EXPECT_TRUE(arret.Explorer());
    EXPECT_EQ(n, 1);
}

// A grid of days 0 and 1, rows 0 to 9, slices 1 and 2, lanes 0 and 1, and its layout.
struct GrilleRangee
{
    GrilleRangee() : Grille(&Commune)
    {
        Commune.FNbHorairesMaster = 10;
        Grille.Dimensionner({0, 1}, {0, 1}, {1, 2}, 10, 0);
    }
    // The visible blocks are read from the old layout before the blocks are recalculated, and
    // given back after Ranger, once the tabs to be shown again exist.
    void Reconstruire()
    {
        const TypeDictionnaireMarques visibles = Rangeur.GetBlocsVisibles();
        Grille.RecalculerBlocs(true, true);
        Rangeur.Ranger(Grille);
        Rangeur.SetBlocsVisibles(visibles);
    }
    // Keeps the order of the list, so comparisons check the order of the blocks as well as their
    // presence.
    std::vector<uint32_t> Numeros(const TypeInfosBlocs& ABlocs) const
    {
        std::vector<uint32_t> r;
        for (const TInfoBloc* b : ABlocs)
            r.push_back(b->InfoCours->NumeroRef);
        return r;
    }
    // Looks the block up in the current grid at each call, so tests need not hold a pointer across
    // a rebuild. The result is null for an unknown number, and callers dereference it unchecked.
    TInfoBloc* Bloc(uint32_t ANumero) const
    {
        for (TInfoBloc* b : Grille.Blocs())
            if (b->InfoCours->NumeroRef == ANumero)
                return b;
        return nullptr;
    }
    // Declared before the grid, which is built with its address: it must be constructed first and
    // destroyed last.
    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai Grille;
    TRangeurBlocsParCliques Rangeur;
};

TEST(RangementParCliques, GroupesEtOnglets)
{
    struct Cas
    {
        const char* Nom;
        std::vector<test::TCoursEssai> Cours;
        std::vector<uint32_t> Isoles;
        std::vector<std::vector<std::vector<uint32_t>>> Groupes; // per group, per tab, course numbers
    };
    // Positions are day, first row, number of rows, slices. In the first case A takes rows 0-3, B
    // 2-5 and C 6-7, so C touches nobody. In the chain, rows 0-2, 2-4 and 4-5 form one group, but
    // 1 and 3 share no row and fit in one tab. The last case lists 1, 3, 2 because slice 1 is laid
    // out before slice 2.
    const Cas cas[] = {
        {"A chevauche B, C a part",
         {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(0, 2, 4, {1})}, {3, PositionEssai(0, 6, 2, {1})}},
         {3},
         {{{1}, {2}}}},
        {"chaine A-B-C",
         {{1, PositionEssai(0, 0, 3, {1})}, {2, PositionEssai(0, 2, 3, {1})}, {3, PositionEssai(0, 4, 2, {1})}},
         {},
         {{{1, 3}, {2}}}},
        {"couloirs disjoints",
         {{1, PositionEssai(0, 0, 4, {1}, CouloirsDe({0}))}, {2, PositionEssai(0, 0, 4, {1}, CouloirsDe({1}))}},
         {1, 2},
         {}},
        {"deux jours entrelaces",
         {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(1, 0, 4, {1})}, {3, PositionEssai(0, 2, 4, {1})},
          {4, PositionEssai(1, 2, 4, {1})}, {5, PositionEssai(1, 8, 1, {1})}},
         {5},
         {{{1}, {3}}, {{2}, {4}}}},
        {"autres tranches et autres jours",
         {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(0, 0, 4, {2})}, {3, PositionEssai(1, 0, 4, {1})}},
         {1, 3, 2},
         {}},
    };
    for (const Cas& c : cas) {
        GrilleRangee g;
        g.Grille.Cours = c.Cours;
        g.Reconstruire();
        EXPECT_EQ(g.Numeros(g.Rangeur.GetBlocsIsoles()), c.Isoles) << c.Nom;
        // Asserted rather than expected, because the loops below index the expected groups and
        // tabs with the observed counts.
        ASSERT_EQ(g.Rangeur.NbGroupesOnglets(), int32_t(c.Groupes.size())) << c.Nom;
        for (int32_t gr = 0; gr < g.Rangeur.NbGroupesOnglets(); ++gr) {
            ASSERT_EQ(g.Rangeur.NbOngletsDansGroupe(gr), int32_t(c.Groupes[size_t(gr)].size())) << c.Nom;
            for (int32_t o = 0; o < g.Rangeur.NbOngletsDansGroupe(gr); ++o)
                EXPECT_EQ(g.Numeros(g.Rangeur.GetBlocsOnglet(gr, o)), c.Groupes[size_t(gr)][size_t(o)]) << c.Nom;
            EXPECT_EQ(g.Rangeur.GetOngletCourant(gr), 0) << c.Nom;
        }
    }
}

// The extreme of a group: no two blocks are compatible, so each tab holds a single block.
TEST(RangementParCliques, CinquanteBlocsQuiSeChevauchentTous)
{
    GrilleRangee g;
    for (uint32_t n = 1; n <= 50; ++n)
        g.Grille.Cours.push_back({n, PositionEssai(0, 0, 4, {1})});
    g.Reconstruire();
    EXPECT_TRUE(g.Rangeur.GetBlocsIsoles().empty());
    ASSERT_EQ(g.Rangeur.NbGroupesOnglets(), 1);
    EXPECT_EQ(g.Rangeur.NbOngletsDansGroupe(0), 50);
    EXPECT_EQ(g.Rangeur.NbBlocsTousOngletsGroupe(0), 50);
}

TEST(RangementParCliques, MontrerSelection)
{
    GrilleRangee g;
    // Rows 0-3, 2-5 and 3-6 all contain row 3, so the three courses overlap pairwise and get one
    // tab each.
    g.Grille.Cours = {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(0, 2, 4, {1})}, {3, PositionEssai(0, 3, 4, {1})}};
    g.Reconstruire();
    ASSERT_EQ(g.Rangeur.NbOngletsDansGroupe(0), 3);
    EXPECT_FALSE(g.Rangeur.MontrerSelection());

    g.Bloc(3)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    // The answer tells whether a tab had to change; it was false above, with nothing marked.
    EXPECT_TRUE(g.Rangeur.MontrerSelection());
    EXPECT_EQ(g.Rangeur.GetOngletCourant(0), 2);
    EXPECT_EQ(g.Numeros(g.Rangeur.GetBlocsOngletCourant(0)), (std::vector<uint32_t>{3}));

    // The current tab holds a marked block: it stays.
    g.Bloc(2)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    EXPECT_FALSE(g.Rangeur.MontrerSelection());
    EXPECT_EQ(g.Rangeur.GetOngletCourant(0), 2);
}

TEST(RangementParCliques, LOngletDuBlocMarqueResteApresUneReconstruction)
{
    GrilleRangee g;
    g.Grille.Cours = {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(0, 2, 4, {1})}};
    g.Reconstruire();
    g.Bloc(2)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    // Tab 0 is the default, so tab 1 is chosen to tell a restored tab from a merely reset one.
    g.Rangeur.SetOngletCourant(0, 1);

    g.Reconstruire();
    EXPECT_EQ(g.Rangeur.GetOngletCourant(0), 1);
    EXPECT_EQ(g.Numeros(g.Rangeur.GetBlocsOngletCourant(0)), (std::vector<uint32_t>{2}));

    // A block only visible before, none marked: its tab is shown again.
    g.Bloc(2)->Marquer(TypeMarqueBloc::cBlocNormal);
    g.Reconstruire();
    EXPECT_EQ(g.Rangeur.GetOngletCourant(0), 1);
}

TEST(RangementParCliques, NumeroDeGroupeHorsLimites)
{
    GrilleRangee g;
    // One group of two tabs: group 1 is just past the end and tab 5 is beyond the last. Bad
    // numbers give an empty list, -1 or 0 instead of failing.
    g.Grille.Cours = {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(0, 2, 4, {1})}};
    g.Reconstruire();
    EXPECT_TRUE(g.Rangeur.GetBlocsOnglet(1, 0).empty());
    EXPECT_TRUE(g.Rangeur.GetBlocsOnglet(-1, 0).empty());
    EXPECT_TRUE(g.Rangeur.GetBlocsOnglet(0, 5).empty());
    EXPECT_EQ(g.Rangeur.GetOngletCourant(1), -1);
    EXPECT_EQ(g.Rangeur.NbOngletsDansGroupe(7), 0);

    // Once the layout is emptied, group 0 is itself out of range and answers like the others.
    g.Rangeur.Vider();
    EXPECT_EQ(g.Rangeur.NbGroupesOnglets(), 0);
    EXPECT_EQ(g.Rangeur.GetOngletCourant(0), -1);
}

} // namespace
} // namespace orv
