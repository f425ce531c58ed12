#include "controls/grillemodele/RangeurBlocsParCliques.h"

#include "controls/grillemodele/Cliques.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"

#include "values/conteneurs/EnsembleInteger.h"

#include <QHash>

namespace orv {

namespace {

// Where a block's course stands, read once per arrangement: every pair of a slice is compared.
struct TEmpriseBloc
{
    TypePlage Plage;
    TypeHoraire Debut, Fin;
    TypeCouloirs Couloirs;
};

TEmpriseBloc Emprise(const TInfoBloc* ABloc)
{
    const TypePosition& p = ABloc->InfoCours->Position;
    return {p.Plage, p.HoraireDebut, HoraireFin(p), p.Couloirs};
}

// Two blocks of one slice can be drawn side by side.
bool Compatibles(const TEmpriseBloc& a, const TEmpriseBloc& b)
{
    return a.Plage != b.Plage || a.Fin < b.Debut || b.Fin < a.Debut || (a.Couloirs & b.Couloirs) == 0;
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
        std::vector<TEmpriseBloc> emprises;
        emprises.reserve(liste.size());
        for (int32_t r : liste)
            emprises.push_back(Emprise(FBlocs[size_t(r)]));
        // Blocks of different days are always compatible: each row starts from the nodes of the
        // other days (a mask per day, nodes numbered in list order), and only the blocks of the
        // same day are compared.
        const size_t mots = (liste.size() + 63) / 64;
        QHash<TypePlage, std::vector<uint64_t>> parJour;
        QHash<TypePlage, std::vector<int32_t>> noeudsDuJour;
        for (size_t a = 0; a < liste.size(); ++a) {
            std::vector<uint64_t>& masque = parJour[emprises[a].Plage];
            masque.resize(mots, 0);
            masque[a / 64] |= uint64_t(1) << (a % 64);
        }
        TGrapheNonOriente graphe;
        for (size_t a = 0; a < liste.size(); ++a) {
            std::vector<uint64_t> ligne((a + 63) / 64, 0);
            const std::vector<uint64_t>& memeJour = parJour[emprises[a].Plage];
            for (size_t w = 0; w < ligne.size(); ++w)
                ligne[w] = ~memeJour[w];
            std::vector<int32_t>& precedents = noeudsDuJour[emprises[a].Plage];
            for (int32_t i : precedents)
                if (Compatibles(emprises[a], emprises[size_t(i)]))
                    ligne[size_t(i) / 64] |= uint64_t(1) << (size_t(i) % 64);
            precedents.push_back(int32_t(a));
            if (a > 0)
                graphe.DeclarerLigne(int32_t(a), std::move(ligne));
        }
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
