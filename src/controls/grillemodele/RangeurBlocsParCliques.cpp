#include "controls/grillemodele/RangeurBlocsParCliques.h"

#include "controls/grillemodele/GrapheComplementaire.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"

#include "values/conteneurs/EnsembleInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace orv {

namespace {

// Where a block's course stands, read once per arrangement.
struct TEmpriseBlocRange
{
    TypePlage Plage;
    TypeHoraire Debut, Fin;
    TypeCouloirs Couloirs;
};

TEmpriseBlocRange EmpriseBlocRange(const TInfoBloc* ABloc)
{
    const TypePosition& p = ABloc->InfoCours->Position;
    return {p.Plage, p.HoraireDebut, HoraireFin(p), p.Couloirs};
}

bool MemeEmprise(const TEmpriseBlocRange& a, const TEmpriseBlocRange& b)
{
    return a.Plage == b.Plage && a.Debut == b.Debut && a.Fin == b.Fin && a.Couloirs == b.Couloirs;
}

bool AvantEmprise(const TEmpriseBlocRange& a, const TEmpriseBlocRange& b)
{
    if (a.Plage != b.Plage)
        return a.Plage < b.Plage;
    if (a.Debut != b.Debut)
        return a.Debut < b.Debut;
    return a.Fin != b.Fin ? a.Fin < b.Fin : a.Couloirs < b.Couloirs;
}

// The blocks of one slice in classes of blocks at the same place (day, rows and lanes), and the
// pairs of classes that cannot be drawn side by side: same day, common rows and a common lane;
// the blocks of one class collide with each other unless they hold no row or no lane. The classes
// of a day are swept by starting row, each lane keeping the classes still running on it, so the
// cost is that of the blocks and of the overlapping classes, not of the pairs of blocks.
TGrapheComplementaire GrapheDesChevauchements(const std::vector<TEmpriseBlocRange>& AEmprises)
{
    std::vector<int32_t> ordre(AEmprises.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(),
              [&](int32_t a, int32_t b) { return AvantEmprise(AEmprises[size_t(a)], AEmprises[size_t(b)]); });
    std::vector<int32_t> classeDe(AEmprises.size());
    std::vector<TEmpriseBlocRange> classes; // in sweep order
    for (int32_t a : ordre) {
        if (classes.empty() || !MemeEmprise(classes.back(), AEmprises[size_t(a)]))
            classes.push_back(AEmprises[size_t(a)]);
        classeDe[size_t(a)] = int32_t(classes.size()) - 1;
    }
    TGrapheComplementaire graphe(std::move(classeDe), int32_t(classes.size()));

    constexpr int32_t NbCouloirs = int32_t(sizeof(TypeCouloirs) * 8);
    std::array<std::vector<int32_t>, NbCouloirs> enCours;
    std::vector<int32_t> rencontre(classes.size(), -1); // a pair sharing several lanes is declared once
    for (int32_t a = 0; a < int32_t(classes.size()); ++a) {
        const TEmpriseBlocRange& ea = classes[size_t(a)];
        if (a > 0 && classes[size_t(a) - 1].Plage != ea.Plage)
            for (std::vector<int32_t>& c : enCours)
                c.clear();
        if (ea.Couloirs != 0 && ea.Fin >= ea.Debut)
            graphe.DeclarerNonRelation(a, a);
        for (TypeCouloirs couloirs = ea.Couloirs; couloirs != 0; couloirs &= couloirs - 1) {
            std::vector<int32_t>& liste = enCours[size_t(std::countr_zero(couloirs))];
            for (size_t i = 0; i < liste.size();) {
                const int32_t b = liste[i];
                const TEmpriseBlocRange& eb = classes[size_t(b)];
                if (eb.Fin < ea.Debut) { // ended before this class and every later one
                    liste[i] = liste.back();
                    liste.pop_back();
                    continue;
                }
                if (rencontre[size_t(b)] != a && ea.Fin >= eb.Debut) {
                    rencontre[size_t(b)] = a;
                    graphe.DeclarerNonRelation(a, b);
                }
                ++i;
            }
            liste.push_back(a);
        }
    }
    return graphe;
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
        // Nodes are ranks in the slice's list, related when their blocks can stand side by side.
        std::vector<TEmpriseBlocRange> emprises;
        emprises.reserve(liste.size());
        for (int32_t r : liste)
            emprises.push_back(EmpriseBlocRange(FBlocs[size_t(r)]));
        TGrapheComplementaire graphe = GrapheDesChevauchements(emprises);
        std::vector<int32_t> isoles;
        TypePartitionIndices groupes;
        graphe.Partitionner(isoles, groupes);
        for (int32_t n : isoles)
            FIndicesBlocsIsoles.push_back(liste[size_t(n)]);
        _FIndicesGraphe = liste;
        for (const std::vector<int32_t>& groupe : groupes) {
            NouveauGroupe();
            graphe.ExtraireCliques(groupe, [this](const std::vector<int32_t>& c) { return AjouterOnglet(c); });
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
