#pragma once
// TGrapheComplementaire: a graph whose relation holds for nearly every pair, stored as the few
// pairs it lacks, between classes of nodes. The block layout's compatibility relation is one:
// two blocks of a slice can be drawn side by side unless they overlap; a block overlaps only the
// blocks of its own cells, and blocks of the same place (a course of each week in one cell)
// overlap alike, so they share a class and the graph holds the pairs of classes that overlap.
// Its partition and greedy cliques give, node for node and in the same order, what
// TGrapheNonOriente::Partitionner in anti-relation mode and TSousGraphe::ExtraireCliques give on
// the dense graph, in time that grows with the nodes and the tabs, not with the pairs of nodes.
//
//   TGrapheComplementaire g({0, 1, 0, 2}, 3);  // nodes 0 and 2 of class 0
//   g.DeclarerNonRelation(0, 0);               // the nodes of class 0 collide with each other
//   g.Partitionner(isoles, groupes);           // isoles {1, 3}, groupes {{0, 2}}
//   g.ExtraireCliques(groupes[0], rappel);     // {0}, then {2}

#include "controls/grillemodele/Cliques.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TGrapheComplementaire
{
public:
    // AClasses gives each node's class, from 0 to ANbClasses - 1.
    TGrapheComplementaire(std::vector<int32_t> AClasses, int32_t ANbClasses);
    // Each node a class of its own.
    explicit TGrapheComplementaire(int32_t ANbNoeuds);

    int32_t NbNoeuds() const { return int32_t(FClasses.size()); }
    // The nodes of class CX are not related to those of CY (nor to each other when CX == CY);
    // a pair given twice counts once.
    void DeclarerNonRelation(int32_t CX, int32_t CY);
    // Related: distinct nodes, neither masked, whose classes are not declared.
    bool EnRelation(int32_t X, int32_t Y) const;
    bool EstMasque(int32_t X) const { return FMasques[size_t(X)] != 0; }

    // The connected components of the missing pairs (the complement of the relation), in the
    // order and with the member order of the dense graph's partition; one-node components go
    // to AIndicesIsoles.
    void Partitionner(std::vector<int32_t>& AIndicesIsoles, TypePartitionIndices& AGroupesIndices) const;
    // As TSousGraphe::ExtraireCliques on a view of ANoeuds (distinct nodes, in that order):
    // greedy cliques one after the other, each masked and handed to the callback in node
    // numbers, until every node of the view is masked or the callback answers true.
    void ExtraireCliques(const std::vector<int32_t>& ANoeuds, const TypeMethodeClique& ACallback);

private:
    // The classes' neighbour lists (each neighbour once), built at the first question.
    void Indexer() const;
    const int32_t* DebutVoisines(int32_t C) const { return FVoisines.data() + FDebuts[size_t(C)]; }
    const int32_t* FinVoisines(int32_t C) const { return FVoisines.data() + FDebuts[size_t(C) + 1]; }

    std::vector<int32_t> FClasses;
    int32_t FNbClasses;
    mutable std::vector<std::pair<int32_t, int32_t>> FPaires;
    mutable bool FIndexe = true;
    mutable std::vector<int32_t> FDebuts;
    mutable std::vector<int32_t> FVoisines;
    std::vector<char> FMasques;
    // Node -> its place in the view of the search under way, -1 outside it.
    std::vector<int32_t> FVue;
    // Class -> its number among the classes of the view of the search under way, -1 outside it.
    std::vector<int32_t> FLocale;
};

} // namespace orv
