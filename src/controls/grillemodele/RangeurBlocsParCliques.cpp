#include "controls/grillemodele/RangeurBlocsParCliques.h"

#include "controls/grillemodele/Cliques.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"

#include "values/conteneurs/EnsembleInteger.h"

namespace orv {

namespace {

// Two blocks of one slice can be drawn side by side.
bool Compatibles(const TInfoBloc* A, const TInfoBloc* B)
{
    const TypePosition& a = A->InfoCours->Position;
    const TypePosition& b = B->InfoCours->Position;
    return a.Plage != b.Plage || HoraireFin(a) < b.HoraireDebut || HoraireFin(b) < a.HoraireDebut
           || (a.Couloirs & b.Couloirs) == 0;
}

} // namespace

void TRangeurBlocsParCliques::Ranger(const TInfoGrille& AInfoGrille)
{
    FIndicesBlocsIsoles.clear();
    FNbGroupesOnglets = 0;
    FBlocs = AInfoGrille.Blocs();
    if (AInfoGrille.EstVide())
        return;

    EnsembleInteger tranches;
    for (const TInfoBloc* b : FBlocs)
        tranches.Ajouter(b->Tranche);
    std::vector<std::vector<int32_t>> parTranche(size_t(tranches.Count()));
    for (size_t r = 0; r < FBlocs.size(); ++r)
        parTranche[size_t(tranches.IndiceDe(FBlocs[r]->Tranche))].push_back(int32_t(r));

    for (const std::vector<int32_t>& liste : parTranche) {
        TGrapheNonOriente graphe;
        for (size_t a = 0; a < liste.size(); ++a)
            for (size_t i = 0; i < a; ++i)
                if (Compatibles(FBlocs[size_t(liste[a])], FBlocs[size_t(liste[i])]))
                    graphe.DeclarerRelation(int32_t(a), int32_t(i), true);
        std::vector<int32_t> isoles;
        TypePartitionIndices groupes;
        graphe.Partitionner(isoles, groupes, int32_t(liste.size()) - 1);
        for (int32_t n : isoles)
            FIndicesBlocsIsoles.push_back(liste[size_t(n)]);
        _FIndicesGraphe = liste;
        for (const std::vector<int32_t>& groupe : groupes) {
            NouveauGroupe();
            TSousGraphe sousGraphe(&graphe);
            sousGraphe.Constituer(groupe);
            sousGraphe.ExtraireCliques([this](const std::vector<int32_t>& c) { return AjouterOnglet(c); });
            ++FNbGroupesOnglets;
        }
    }
}

bool TRangeurBlocsParCliques::AjouterOnglet(const std::vector<int32_t>& AClique)
{
    TypeGroupeOnglets& g = FGroupesOnglet[size_t(FNbGroupesOnglets)];
    g.OngletCourant = 0;
    std::vector<int32_t> onglet;
    onglet.reserve(AClique.size());
    for (int32_t n : AClique)
        onglet.push_back(_FIndicesGraphe[size_t(n)]);
    g.IndicesBlocs.push_back(std::move(onglet));
    ++g.NbOnglets;
    return false;
}

} // namespace orv
