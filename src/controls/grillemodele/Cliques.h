#pragma once
// Undirected graphs with masked nodes, their partition into connected components and the greedy
// extraction of cliques. The block layout builds one graph per slice of a grid, nodes being
// blocks and relations "can be drawn side by side", and deals each component into tabs.
//
//   TGrapheNonOriente g;
//   g.DeclarerRelation(0, 2, true);
//   g.Partitionner(isoles, groupes);           // components of the relation
//   g.Partitionner(isoles, groupes, 2);        // components of its complement on nodes 0..2

#include "values/conteneurs/EnsembleInteger.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

using TypePartitionIndices = std::vector<std::vector<int32_t>>;
// Receives a clique; true stops the search.
using TypeMethodeClique = std::function<bool(const std::vector<int32_t>& AClique)>;

class TGrapheAbstrait
{
public:
    virtual ~TGrapheAbstrait();
    // Turns node numbers of this graph into those of the graph it is a view of.
    virtual void IndicesVersRef(std::vector<int32_t>& AIndices) const;
    virtual bool EnRelation(int32_t X, int32_t Y) const = 0;
    // The highest node number (-1 for no node).
    virtual int32_t GetIndiceMax() const = 0;
    virtual bool EstMasque(int32_t X) const;
    virtual void MasquerNoeuds(const std::vector<int32_t>& AIndices);
};

// The relation in a lower-triangular bit matrix: row n holds one bit per node m < n. A node is
// never related to itself; a masked node is related to nothing.
class TGrapheNonOriente : public TGrapheAbstrait
{
public:
    // Final and inline: the layout asks it for every pair of blocks of a slice.
    bool EnRelation(int32_t X, int32_t Y) const final
    {
        if (X == Y || X < 0 || Y < 0)
            return false;
        const size_t ligne = size_t(X > Y ? X : Y), colonne = size_t(X > Y ? Y : X);
        if (ligne >= FLiaisons.size())
            return false;
        const std::vector<uint64_t>& bits = FLiaisons[ligne];
        return colonne / 64 < bits.size() && (bits[colonne / 64] >> (colonne % 64) & 1u) != 0;
    }
    int32_t GetIndiceMax() const final { return static_cast<int32_t>(FLiaisons.size()) - 1; }
    bool EstMasque(int32_t X) const final { return FNoeudsMasques.Contient(X); }
    void MasquerNoeuds(const std::vector<int32_t>& AIndices) override;
    virtual void Clear();

    void DeclarerRelation(int32_t X, int32_t Y, bool AValeur);
    // Every relation of node X with the nodes below it at once: bit m of ABits for node m < X.
    void DeclarerLigne(int32_t X, std::vector<uint64_t> ABits);
    // Relates every pair of the nodes.
    void DeclarerClique(const std::vector<int32_t>& AIndices);
    // Connected components of the relation, or with AIndiceMaxAntiRelation >= 0 of its
    // complement over nodes 0..AIndiceMaxAntiRelation: one-node components go to AIndicesIsoles.
    void Partitionner(std::vector<int32_t>& AIndicesIsoles, TypePartitionIndices& AGroupesIndices,
                      int32_t AIndiceMaxAntiRelation = -1) const;

private:
    EnsembleInteger FNoeudsMasques;
    std::vector<std::vector<uint64_t>> FLiaisons;
};

// A view of some nodes of a graph: node i of the view is node FIndices[i] of the reference.
class TSousGraphe : public TGrapheAbstrait
{
public:
    explicit TSousGraphe(TGrapheNonOriente* AGrapheRef) : FGrapheRef(AGrapheRef) {}

    void IndicesVersRef(std::vector<int32_t>& AIndices) const override;
    bool EnRelation(int32_t X, int32_t Y) const override;
    int32_t GetIndiceMax() const override { return static_cast<int32_t>(FIndices.size()) - 1; }
    bool EstMasque(int32_t X) const override;
    void MasquerNoeuds(const std::vector<int32_t>& AIndices) override;

    void Constituer(const std::vector<int32_t>& AIndicesRef) { FIndices = AIndicesRef; }
    std::vector<int32_t> IndicesRef() const { return FIndices; }
    // Takes greedy cliques one after the other, each built from the first node not yet taken,
    // masks them and hands each to the callback in reference node numbers, until every node is
    // taken or the callback answers true.
    void ExtraireCliques(const TypeMethodeClique& ACallback);

private:
    TGrapheNonOriente* FGrapheRef;
    std::vector<int32_t> FIndices;
};

// The state of one clique search, include-first: Noeuds[0..Debut-1] are taken,
// Noeuds[Debut..Fin-1] the candidates, Noeuds[Fin..] put aside.
struct UTContexteClique
{
    UTContexteClique(TGrapheAbstrait* AGraphe, TypeMethodeClique ACallback, bool AAnticliques, bool ASeulementPremiere);
    // True when the search was stopped (a clique found with SeulementPremiere, or the callback).
    bool Explorer();
    // The nodes taken, as the last conclusion left them.
    std::vector<int32_t> CliqueTrouvee() const;

    TGrapheAbstrait* Graphe;
    TypeMethodeClique Callback;
    bool Anticliques;
    bool SeulementPremiere;
    std::vector<int32_t> Noeuds;
    int32_t Debut = 0;
    int32_t Fin = 0;

private:
    bool Lie(int32_t X, int32_t Y) const { return Graphe->EnRelation(X, Y) != Anticliques; }
    void MettreDeCote(int32_t APlace);
    bool Conclure();
};

} // namespace orv
