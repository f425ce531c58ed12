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

void TGrapheAbstrait::MasquerNoeuds(const std::vector<int32_t>&) {}

// ---- TGrapheNonOriente

bool TGrapheNonOriente::EnRelation(int32_t X, int32_t Y) const
{
    if (X == Y || X < 0 || Y < 0)
        return false;
    const size_t ligne = size_t(std::max(X, Y)), colonne = size_t(std::min(X, Y));
    if (ligne >= FLiaisons.size())
        return false;
    const std::vector<uint64_t>& bits = FLiaisons[ligne];
    return colonne / 64 < bits.size() && (bits[colonne / 64] >> (colonne % 64) & 1u) != 0;
}

void TGrapheNonOriente::DeclarerRelation(int32_t X, int32_t Y, bool AValeur)
{
    if (X == Y || X < 0 || Y < 0)
        return;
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

void TGrapheNonOriente::Partitionner(std::vector<int32_t>& AIndicesIsoles, TypePartitionIndices& AGroupesIndices,
                                     int32_t AIndiceMaxAntiRelation) const
{
    const bool anti = AIndiceMaxAntiRelation >= 0;
    const int32_t max = anti ? AIndiceMaxAntiRelation : GetIndiceMax();
    const auto lie = [&](int32_t a, int32_t b) { return EnRelation(a, b) != anti; };
    const auto groupesLies = [&](const std::vector<int32_t>& g, const std::vector<int32_t>& h) {
        for (int32_t a : g)
            for (int32_t b : h)
                if (lie(a, b))
                    return true;
        return false;
    };

    TypePartitionIndices groupes;
    for (int32_t a = 0; a <= max; ++a) {
        auto it = std::find_if(groupes.begin(), groupes.end(), [&](const std::vector<int32_t>& g) {
            return std::any_of(g.begin(), g.end(), [&](int32_t m) { return lie(m, a); });
        });
        if (it != groupes.end())
            it->push_back(a);
        else
            groupes.push_back({a});
    }
    bool fusion;
    do {
        fusion = false;
        for (size_t j = 0; j < groupes.size(); ++j) {
            size_t k = j + 1;
            while (k < groupes.size()) {
                if (groupesLies(groupes[j], groupes[k])) {
                    groupes[j].insert(groupes[j].end(), groupes[k].begin(), groupes[k].end());
                    if (k != groupes.size() - 1)
                        groupes[k] = std::move(groupes.back());
                    groupes.pop_back();
                    fusion = true;
                } else
                    ++k;
            }
        }
    } while (fusion);

    AIndicesIsoles.clear();
    AGroupesIndices.clear();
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
        if (GetIndiceMax() < 0)
            return;
        UTContexteClique contexte(this, {}, false, true);
        if (!contexte.Explorer())
            return;
        std::vector<int32_t> clique = contexte.CliqueTrouvee();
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
    if (Fin == Debut + 1)
        return Conclure();
    const int32_t debut = Debut, fin = Fin;
    const int32_t pivot = Noeuds[size_t(Debut)];
    int32_t i = Debut + 1;
    while (i < Fin) {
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
    Fin = fin;
    MettreDeCote(Debut);
    return Debut < Fin ? Explorer() : Conclure();
}

bool UTContexteClique::Conclure()
{
    if (Fin <= 0)
        return false;
    if (Fin == 1 && Graphe->EstMasque(Noeuds[0]))
        return false;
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
    return Callback && Callback(clique);
}

} // namespace orv
