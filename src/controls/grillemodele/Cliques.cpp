/*
 * Keeps relations between numbered nodes as rows of bits, splits the nodes into linked groups and
 * searches for cliques. The search in UTContexteClique sees a graph only through TGrapheAbstrait,
 * so it works on a whole graph as well as on a TSousGraphe, which renumbers some nodes of a
 * reference graph. ExtraireCliques joins the two: it finds one clique, masks its nodes in the
 * reference graph and starts again.
 */
#include "controls/grillemodele/Cliques.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace orv {

TGrapheAbstrait::~TGrapheAbstrait() = default;

void TGrapheAbstrait::IndicesVersRef(std::vector<int32_t>&) const {}

bool TGrapheAbstrait::EstMasque(int32_t) const
{
    return false;
}

// Does nothing by default. ExtraireCliques needs a reference graph that overrides it, since
// masking is what makes each round find other nodes.
void TGrapheAbstrait::MasquerNoeuds(const std::vector<int32_t>&) {}

// ---- TGrapheNonOriente

void TGrapheNonOriente::DeclarerRelation(int32_t X, int32_t Y, bool AValeur)
{
    if (X == Y || X < 0 || Y < 0)
        return;
    // Each pair is stored once, in the row of the larger index, which makes the relation
    // symmetric. The pair (5, 70) is bit 5 of row 70, a row of (70 + 63) / 64 = 2 words.
    const size_t ligne = size_t(std::max(X, Y)), colonne = size_t(std::min(X, Y));
    if (FLiaisons.size() <= ligne)
        FLiaisons.resize(ligne + 1);
    std::vector<uint64_t>& bits = FLiaisons[ligne];
    bits.resize((ligne + 63) / 64);
    if (AValeur)
        bits[colonne / 64] |= uint64_t(1) << (colonne % 64);
    else
        bits[colonne / 64] &= ~(uint64_t(1) << (colonne % 64));
}

// Replaces the whole row: bit j says whether X is related to j, for j below X. Relations with
// larger nodes are in their own rows and do not change.
void TGrapheNonOriente::DeclarerLigne(int32_t X, std::vector<uint64_t> ABits)
{
    if (X < 0)
        return;
    const size_t ligne = size_t(X);
    ABits.resize((ligne + 63) / 64);
    if (ligne % 64 != 0 && !ABits.empty())
        ABits.back() &= (uint64_t(1) << (ligne % 64)) - 1; // never related to itself or above
    if (FLiaisons.size() <= ligne)
        FLiaisons.resize(ligne + 1);
    FLiaisons[ligne] = std::move(ABits);
}

void TGrapheNonOriente::DeclarerClique(const std::vector<int32_t>& AIndices)
{
    for (size_t i = 0; i < AIndices.size(); ++i)
        for (size_t j = i + 1; j < AIndices.size(); ++j)
            DeclarerRelation(AIndices[i], AIndices[j], true);
}

void TGrapheNonOriente::MasquerNoeuds(const std::vector<int32_t>& AIndices)
{
    for (int32_t n : AIndices) {
        if (n < 0)
            continue;
        FNoeudsMasques.Ajouter(n);
        // The swap with an empty vector also releases the memory, which clear() would keep.
        // Smaller nodes are in this row; larger ones hold their bit for n in their own rows, hence
        // the loop below.
        if (size_t(n) < FLiaisons.size())
            std::vector<uint64_t>().swap(FLiaisons[size_t(n)]);
        for (size_t l = size_t(n) + 1; l < FLiaisons.size(); ++l)
            if (size_t(n) / 64 < FLiaisons[l].size())
                FLiaisons[l][size_t(n) / 64] &= ~(uint64_t(1) << (size_t(n) % 64));
    }
}

void TGrapheNonOriente::Clear()
{
    FLiaisons.clear();
    FNoeudsMasques.Vider();
}

namespace {

// Sets of nodes as rows of bits, AMots words a row, in one block.
class TLignesBits
{
public:
    TLignesBits(size_t ALignes, size_t AMots) : FMots(AMots), FBits(ALignes * AMots, 0) {}
    uint64_t* operator[](size_t ALigne) { return FBits.data() + ALigne * FMots; }
    const uint64_t* operator[](size_t ALigne) const { return FBits.data() + ALigne * FMots; }
    void Poser(size_t ALigne, size_t ABit) { (*this)[ALigne][ABit / 64] |= uint64_t(1) << (ABit % 64); }
    bool SeCroisent(size_t A, const TLignesBits& AAutres, size_t B) const
    {
        for (size_t w = 0; w < FMots; ++w)
            if ((*this)[A][w] & AAutres[B][w])
                return true;
        return false;
    }
    void Unir(size_t A, const uint64_t* ABits)
    {
        for (size_t w = 0; w < FMots; ++w)
            (*this)[A][w] |= ABits[w];
    }
    void Copier(size_t ADestination, size_t ASource)
    {
        std::copy((*this)[ASource], (*this)[ASource] + FMots, (*this)[ADestination]);
    }

private:
    size_t FMots;
    std::vector<uint64_t> FBits;
};

} // namespace

void TGrapheNonOriente::Partitionner(std::vector<int32_t>& AIndicesIsoles, TypePartitionIndices& AGroupesIndices,
                                     int32_t AIndiceMaxAntiRelation) const
{
    // A negative maximum means grouping by relation over the nodes of the graph. Otherwise nodes 0
    // to that maximum are grouped by absence of relation, and a node without a stored row counts
    // as unrelated to all those below it.
    const bool anti = AIndiceMaxAntiRelation >= 0;
    const int32_t max = anti ? AIndiceMaxAntiRelation : GetIndiceMax();
    const size_t n = size_t(std::max(max + 1, 0));
    const size_t mots = (n + 63) / 64;

    // Who is linked to whom (related, or unrelated in anti-relation mode), both ways, read from
    // the rows a word at a time: the layout partitions every slice on each rebuild.
    TLignesBits lies(n, mots);
    for (size_t a = 0; a < n; ++a) {
        const std::vector<uint64_t>* ligne = a < FLiaisons.size() ? &FLiaisons[a] : nullptr;
        for (size_t w = 0; w * 64 < a; ++w) {
            uint64_t mot = ligne && w < ligne->size() ? (*ligne)[w] : 0;
            if (anti) {
                mot = ~mot;
                // For a = 70 and the second word, 6 nodes remain (64 to 69), so the inversion must
                // keep only the 6 low bits.
                const size_t reste = a - w * 64; // nodes of this word below a
                if (reste < 64)
                    mot &= (uint64_t(1) << reste) - 1;
            }
            // Whole words are assigned here, so the rows must be filled in ascending order: the
            // bits for nodes above a are added to this row later, when those nodes take their
            // turn.
            lies[a][w] = mot;
            while (mot) {
                lies.Poser(w * 64 + size_t(__builtin_ctzll(mot)), a);
                mot &= mot - 1;
            }
        }
    }

    // First pass: each node joins the first group holding a node linked to it.
    TypePartitionIndices groupes;
    std::vector<int32_t> groupeDe(n, -1);
    for (size_t a = 0; a < n; ++a) {
        int32_t premier = -1;
        for (size_t w = 0; w * 64 < a; ++w) {
            uint64_t mot = lies[a][w];
            while (mot) {
                const size_t m = w * 64 + size_t(__builtin_ctzll(mot));
                mot &= mot - 1;
                // The rows hold links both ways, so this word may contain nodes above a. They have
                // no group yet, and their -1 would be taken for the smallest group without the
                // test m < a.
                if (m < a && (premier < 0 || groupeDe[m] < premier))
                    premier = groupeDe[m];
            }
        }
        // A node joins one group even if it links two. With links 0-2 and 1-2, nodes 0 and 1 open
        // groups 0 and 1, node 2 joins group 0, and {1} stays apart until the merge.
        if (premier < 0) {
            premier = int32_t(groupes.size());
            groupes.emplace_back();
        }
        groupes[size_t(premier)].push_back(int32_t(a));
        groupeDe[a] = premier;
    }

    // Merge linked groups until none is left: the members of k go to j, the last group takes
    // the place of k, and the same place is tested again. A group linked to no node outside
    // itself meets no other group and is passed over.
    TLignesBits membres(groupes.size(), mots), voisins(groupes.size(), mots);
    for (size_t g = 0; g < groupes.size(); ++g)
        for (int32_t m : groupes[g]) {
            membres.Poser(g, size_t(m));
            voisins.Unir(g, lies[size_t(m)]);
        }
    const auto lieAuDehors = [&](size_t g) {
        for (size_t w = 0; w < mots; ++w)
            if (voisins[g][w] & ~membres[g][w])
                return true;
        return false;
    };
    bool fusion;
    // A merge gives group j new neighbours, which may belong to a group already passed over, so
    // the rounds go on until one of them merges nothing.
    do {
        fusion = false;
        for (size_t j = 0; j < groupes.size(); ++j) {
            if (!lieAuDehors(j))
                continue;
            size_t k = j + 1;
            while (k < groupes.size()) {
                if (voisins.SeCroisent(j, membres, k)) {
                    groupes[j].insert(groupes[j].end(), groupes[k].begin(), groupes[k].end());
                    membres.Unir(j, membres[k]);
                    voisins.Unir(j, voisins[k]);
                    const size_t dernier = groupes.size() - 1;
                    if (k != dernier) {
                        groupes[k] = std::move(groupes[dernier]);
                        membres.Copier(k, dernier);
                        voisins.Copier(k, dernier);
                    }
                    groupes.pop_back();
                    fusion = true;
                } else
                    ++k;
            }
        }
    } while (fusion);

    AIndicesIsoles.clear();
    AGroupesIndices.clear();
    // Members are not sorted after a merge: {0, 2} absorbing {1} gives {0, 2, 1}.
    for (auto& g : groupes) {
        if (g.size() == 1)
            AIndicesIsoles.push_back(g.front());
        else
            AGroupesIndices.push_back(std::move(g));
    }
}

// ---- TSousGraphe

void TSousGraphe::IndicesVersRef(std::vector<int32_t>& AIndices) const
{
    for (int32_t& i : AIndices)
        i = FIndices.at(size_t(i));
}

bool TSousGraphe::EnRelation(int32_t X, int32_t Y) const
{
    return FGrapheRef->EnRelation(FIndices.at(size_t(X)), FIndices.at(size_t(Y)));
}

bool TSousGraphe::EstMasque(int32_t X) const
{
    return FGrapheRef->EstMasque(FIndices.at(size_t(X)));
}

void TSousGraphe::MasquerNoeuds(const std::vector<int32_t>& AIndices)
{
    std::vector<int32_t> ref = AIndices;
    IndicesVersRef(ref);
    FGrapheRef->MasquerNoeuds(ref);
}

void TSousGraphe::ExtraireCliques(const TypeMethodeClique& ACallback)
{
    for (;;) {
        // Explorer reads the first node at once, so it must not start on an empty graph.
        if (GetIndiceMax() < 0)
            return;
        UTContexteClique contexte(this, {}, false, true);
        if (!contexte.Explorer())
            return;
        std::vector<int32_t> clique = contexte.CliqueTrouvee();
        // Masking comes before the translation because MasquerNoeuds expects indices of the
        // subgraph and translates its own copy. The callback then receives reference indices, and
        // stops the extraction by returning true.
        MasquerNoeuds(clique);
        IndicesVersRef(clique);
        if (ACallback(clique))
            return;
    }
}

// ---- UTContexteClique

UTContexteClique::UTContexteClique(TGrapheAbstrait* AGraphe, TypeMethodeClique ACallback, bool AAnticliques,
                                   bool ASeulementPremiere)
    : Graphe(AGraphe), Callback(std::move(ACallback)), Anticliques(AAnticliques), SeulementPremiere(ASeulementPremiere)
{
    const int32_t n = AGraphe->GetIndiceMax();
    Noeuds.resize(size_t(std::max(n + 1, 0)));
    // Noeuds remains a permutation of all the nodes: those before Debut are chosen, those from
    // Debut to Fin are still candidates, and those from Fin on are set aside.
    std::iota(Noeuds.begin(), Noeuds.end(), 0);
    Debut = 0;
    Fin = n + 1;
}

std::vector<int32_t> UTContexteClique::CliqueTrouvee() const
{
    return std::vector<int32_t>(Noeuds.begin(), Noeuds.begin() + Fin);
}

void UTContexteClique::MettreDeCote(int32_t APlace)
{
    std::swap(Noeuds[size_t(APlace)], Noeuds[size_t(Fin - 1)]);
    --Fin;
}

bool UTContexteClique::Explorer()
{
    // The last candidate is linked to all the chosen nodes, so the first Fin nodes form the clique
    // without another level.
    if (Fin == Debut + 1)
        return Conclure();
    const int32_t debut = Debut, fin = Fin;
    const int32_t pivot = Noeuds[size_t(Debut)];
    int32_t i = Debut + 1;
    while (i < Fin) {
        // In clique mode this sets aside the nodes unrelated to the pivot, in anticlique mode the
        // related ones. The place i is not advanced, because the swap has just brought an untested
        // node there.
        if (Graphe->EnRelation(pivot, Noeuds[size_t(i)]) == Anticliques)
            MettreDeCote(i);
        else
            ++i;
    }
    ++Debut;
    if (Debut < Fin ? Explorer() : Conclure())
        return true;
    // Leave the pivot out.
    Debut = debut;
    // Restoring the bounds is enough to undo the branch: its swaps stayed between the place after
    // the pivot and fin, so the same candidates are there, in another order.
    Fin = fin;
    MettreDeCote(Debut);
    return Debut < Fin ? Explorer() : Conclure();
}

bool UTContexteClique::Conclure()
{
    if (Fin <= 0)
        return false;
    // A masked node has lost its relations and can only end up alone; it must not be reported as a
    // clique.
    if (Fin == 1 && Graphe->EstMasque(Noeuds[0]))
        return false;
    // A node set aside but linked to all the chosen ones shows that the clique is part of a larger
    // one. In a triangle 0, 1, 2, leaving out 0 leads to {1, 2}, which is refused because 0 is
    // linked to both.
    if (!SeulementPremiere) {
        for (size_t a = size_t(Fin); a < Noeuds.size(); ++a) {
            bool tous = true;
            for (int32_t t = 0; t < Fin && tous; ++t)
                tous = Lie(Noeuds[a], Noeuds[size_t(t)]);
            if (tous)
                return false;
        }
    }
    if (SeulementPremiere)
        return true;
    std::vector<int32_t> clique = CliqueTrouvee();
    Graphe->IndicesVersRef(clique);
    // A callback returning true ends the whole search, as Explorer passes the value up through its
    // levels; false lets it go on to the next clique.
    return Callback && Callback(clique);
}

} // namespace orv
