// The standard layout gives, block for block and in the same order, the isolated blocks and tab
// groups that the dense graph gives: one bit per pair of blocks of a slice, its partition in
// anti-relation mode and the greedy cliques of each group, built here as the rule states them.
// The cases cover disjoint and nested blocks, chains of two-place blocks across cells, courses
// of the same and of different weeks, a cell of 51 blocks, a base laid out as the timetable
// bench lays it out, and random grids.
#include "controls/grillemodele/Cliques.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/testing/GrilleModeleEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

namespace orv {
namespace {

using test::PositionEssai;

// What a layout gives, in block ranks: the isolated blocks, then per group and per tab.
struct TRangementRangs
{
    std::vector<int32_t> Isoles;
    std::vector<std::vector<std::vector<int32_t>>> Groupes;
    bool operator==(const TRangementRangs&) const = default;
};

// Two blocks of one slice can be drawn side by side: another day, rows apart, or no common lane.
bool CompatiblesReference(const TInfoBloc* A, const TInfoBloc* B)
{
    const TypePosition& a = A->InfoCours->Position;
    const TypePosition& b = B->InfoCours->Position;
    return a.Plage != b.Plage || HoraireFin(a) < b.HoraireDebut || HoraireFin(b) < a.HoraireDebut ||
           (a.Couloirs & b.Couloirs) == 0;
}

// The layout through the dense graph of each slice, slices in ascending order.
TRangementRangs RangementDeReference(const TypeInfosBlocs& ABlocs)
{
    std::map<int32_t, std::vector<int32_t>> parTranche;
    for (size_t r = 0; r < ABlocs.size(); ++r)
        parTranche[ABlocs[r]->Tranche].push_back(int32_t(r));
    TRangementRangs resultat;
    for (const auto& parUneTranche : parTranche) {
        const std::vector<int32_t>& liste = parUneTranche.second;
        TGrapheNonOriente graphe;
        for (size_t a = 0; a < liste.size(); ++a)
            for (size_t i = 0; i < a; ++i)
                if (CompatiblesReference(ABlocs[size_t(liste[a])], ABlocs[size_t(liste[i])]))
                    graphe.DeclarerRelation(int32_t(a), int32_t(i), true);
        std::vector<int32_t> isoles;
        TypePartitionIndices groupes;
        graphe.Partitionner(isoles, groupes, int32_t(liste.size()) - 1);
        for (int32_t n : isoles)
            resultat.Isoles.push_back(liste[size_t(n)]);
        for (const std::vector<int32_t>& groupe : groupes) {
            std::vector<std::vector<int32_t>> onglets;
            TSousGraphe sousGraphe(&graphe);
            sousGraphe.Constituer(groupe);
            sousGraphe.ExtraireCliques([&](const std::vector<int32_t>& AClique) {
                std::vector<int32_t> onglet;
                for (int32_t n : AClique)
                    onglet.push_back(liste[size_t(n)]);
                onglets.push_back(std::move(onglet));
                return false;
            });
            resultat.Groupes.push_back(std::move(onglets));
        }
    }
    return resultat;
}

TRangementRangs RangementObserve(const TRangeurBlocs& ARangeur)
{
    std::unordered_map<const TInfoBloc*, int32_t> rangs;
    for (size_t r = 0; r < ARangeur.Blocs().size(); ++r)
        rangs[ARangeur.Blocs()[r]] = int32_t(r);
    TRangementRangs resultat;
    for (const TInfoBloc* b : ARangeur.GetBlocsIsoles())
        resultat.Isoles.push_back(rangs.at(b));
    for (int32_t g = 0; g < ARangeur.NbGroupesOnglets(); ++g) {
        std::vector<std::vector<int32_t>> onglets;
        for (int32_t o = 0; o < ARangeur.NbOngletsDansGroupe(g); ++o) {
            std::vector<int32_t> onglet;
            for (const TInfoBloc* b : ARangeur.GetBlocsOnglet(g, o))
                onglet.push_back(rangs.at(b));
            onglets.push_back(std::move(onglet));
        }
        resultat.Groupes.push_back(std::move(onglets));
    }
    return resultat;
}

// Six days of 20 rows, four lanes, weeks 1 to 3 as slices.
struct GrilleDeSemaines
{
    GrilleDeSemaines() : Grille(&Commune)
    {
        Commune.FNbHorairesMaster = 20;
        Grille.Dimensionner({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}, {1, 2, 3}, 20, 0);
    }
    // The arrangement of the courses given, and the reference's on the same blocks.
    std::pair<TRangementRangs, TRangementRangs> Ranger(std::vector<test::TCoursEssai> ACours)
    {
        Grille.Cours = std::move(ACours);
        Grille.RecalculerBlocs(false, true);
        Rangeur.Ranger(Grille);
        return {RangementObserve(Rangeur), RangementDeReference(Grille.Blocs())};
    }
    TInfoCommuneGrille Commune;
    test::TInfoGrilleEssai Grille;
    TRangeurBlocsParCliques Rangeur;
};

size_t NombreOnglets(const TRangementRangs& ARangement)
{
    size_t n = 0;
    for (const auto& g : ARangement.Groupes)
        n += g.size();
    return n;
}

struct CasRangement
{
    const char* Nom;
    std::vector<test::TCoursEssai> Cours;
};

std::vector<CasRangement> CasDeRangement()
{
    std::vector<CasRangement> cas;
    const auto ajouter = [&](const char* ANom) -> std::vector<test::TCoursEssai>& {
        cas.push_back({ANom, {}});
        return cas.back().Cours;
    };
    uint32_t numero = 1;

    auto& disjoints = ajouter("blocs disjoints");
    for (TypePlage jour = 0; jour < 6; ++jour)
        for (TypeHoraire h = 0; h < 20; h += 2)
            disjoints.push_back({numero++, PositionEssai(jour, h, 2, {1})});

    auto& imbriques = ajouter("blocs imbriques");
    for (TypeHoraire d = 0; d < 5; ++d) // rows 0-9, 1-8, ..., 4-5 on lane 0; the same on lanes 0-1
        imbriques.push_back({numero++, PositionEssai(0, d, 10 - 2 * d, {1})});
    for (TypeHoraire d = 0; d < 4; ++d)
        imbriques.push_back({numero++, PositionEssai(1, d, 8 - 2 * d, {1}, d % 2 ? CouloirsDe({0, 1}) : CouloirsDe({1}))});

    auto& chaines = ajouter("chaines de blocs de deux places a travers les cellules");
    for (TypePlage jour = 0; jour < 3; ++jour)
        for (int32_t k = 0; k < 3; ++k) // three blocks starting in each row of the day
            for (TypeHoraire h = 0; h < 19; ++h)
                chaines.push_back({numero++, PositionEssai(jour, h, 2, {1}, k == 1 ? CouloirsDe({0, 1}) : Couloir(k / 2))});

    auto& memesSemaines = ajouter("semaines identiques");
    for (int32_t k = 0; k < 6; ++k)
        for (TypeHoraire h = 0; h < 12; h += 3)
            memesSemaines.push_back({numero++, PositionEssai(k % 2, h + k % 3, 1 + k % 3, {1, 2, 3})});

    auto& semainesDistinctes = ajouter("semaines distinctes");
    for (int32_t k = 0; k < 9; ++k)
        for (TypeHoraire h = 0; h < 12; h += 3)
            semainesDistinctes.push_back({numero++, PositionEssai(0, h + k % 2, 1 + k % 3, {1 + k % 3})});

    auto& cellule = ajouter("une cellule de 51 blocs");
    for (int32_t k = 0; k < 51; ++k)
        cellule.push_back({numero++, PositionEssai(2, 5, 1, {2})});

    // As the timetable bench places one teacher's courses: a course every seven places of the
    // 118 first of the week (6 days of 20), one or two places long.
    for (int32_t duree = 1; duree <= 2; ++duree) {
        auto& banc = ajouter(duree == 1 ? "un professeur du banc, cours d'une place"
                                        : "un professeur du banc, cours de deux places");
        for (int32_t j = 0; j < 1500; ++j) {
            const int32_t place = j * 7 % (6 * 20 - 2);
            banc.push_back({numero++, PositionEssai(place / 20, place % 20, std::min(duree, 20 - place % 20), {1})});
        }
    }
    return cas;
}

TEST(RangementParCliques, LesMemesGroupesEtOngletsQueLeGrapheDense)
{
    std::map<std::string, TRangementRangs> references;
    for (const CasRangement& c : CasDeRangement()) {
        GrilleDeSemaines g;
        const auto [observe, reference] = g.Ranger(c.Cours);
        EXPECT_EQ(observe, reference) << c.Nom;
        references[c.Nom] = reference;
    }
    // The table is worth its names only if each case gives what it is named for.
    EXPECT_TRUE(references["blocs disjoints"].Groupes.empty());
    EXPECT_EQ(references["blocs imbriques"].Groupes.size(), 2u);
    EXPECT_EQ(references["chaines de blocs de deux places a travers les cellules"].Groupes.size(), 3u);
    EXPECT_EQ(references["semaines identiques"].Groupes.size() % 3, 0u); // the same groups in each week
    EXPECT_FALSE(references["semaines distinctes"].Groupes.empty());
    EXPECT_EQ(references["une cellule de 51 blocs"].Groupes.size(), 1u);
    EXPECT_EQ(NombreOnglets(references["une cellule de 51 blocs"]), 51u);
    EXPECT_GT(NombreOnglets(references["un professeur du banc, cours de deux places"]), 100u);
}

// The tabs a person reads off a day, in course numbers: which courses stand alone and which
// share a group, tab by tab. A course ending in the row before another starts does not overlap
// it; nested courses give the outer one a tab and the inner ones, apart from each other, one
// together; a chain of overlaps is one group.
TEST(RangementParCliques, OngletsDesCoursImbriquesEnchainesEtJointifs)
{
    // Expected: the lone courses, then each group as its tabs, courses by number.
    struct Cas
    {
        const char* Nom;
        std::vector<test::TCoursEssai> Cours;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"jointifs: le second commence au rang qui suit la fin du premier",
         {{1, PositionEssai(0, 0, 2, {1})}, {2, PositionEssai(0, 2, 2, {1})}},
         "seuls 1 2"},
        {"chevauchement d'un seul rang",
         {{1, PositionEssai(0, 0, 2, {1})}, {2, PositionEssai(0, 1, 2, {1})}},
         "seuls | (1)(2)"},
        {"imbriques: deux cours separes dans un long",
         {{1, PositionEssai(0, 0, 10, {1})}, {2, PositionEssai(0, 2, 2, {1})}, {3, PositionEssai(0, 6, 2, {1})}},
         "seuls | (1)(2 3)"},
        {"enchaines: chacun chevauche le suivant",
         {{1, PositionEssai(0, 0, 2, {1})},
          {2, PositionEssai(0, 1, 2, {1})},
          {3, PositionEssai(0, 2, 2, {1})},
          {4, PositionEssai(0, 3, 2, {1})}},
         // The search takes its candidates in its own order: after 1 it meets 4 before 3.
         "seuls | (1 4)(2)(3)"},
        {"memes rangs, couloirs disjoints",
         {{1, PositionEssai(0, 0, 4, {1}, Couloir(0))}, {2, PositionEssai(0, 0, 4, {1}, Couloir(1))}},
         "seuls 1 2"},
        {"memes rangs, autre jour",
         {{1, PositionEssai(0, 0, 4, {1})}, {2, PositionEssai(1, 0, 4, {1})}, {3, PositionEssai(1, 3, 1, {1})}},
         "seuls 1 | (2)(3)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        GrilleDeSemaines g;
        const auto [observe, reference] = g.Ranger(c.Cours);
        EXPECT_EQ(observe, reference);
        const auto numeros = [&](const std::vector<int32_t>& ARangs) {
            std::vector<uint32_t> n;
            for (int32_t r : ARangs)
                n.push_back(g.Rangeur.Blocs()[size_t(r)]->InfoCours->NumeroRef);
            std::sort(n.begin(), n.end());
            std::string texte;
            for (uint32_t x : n)
                texte += (texte.empty() ? "" : " ") + std::to_string(x);
            return texte;
        };
        std::string lu = "seuls";
        if (!observe.Isoles.empty())
            lu += " " + numeros(observe.Isoles);
        for (const auto& groupe : observe.Groupes) {
            lu += " | ";
            for (const auto& onglet : groupe)
                lu += "(" + numeros(onglet) + ")";
        }
        EXPECT_EQ(lu, c.Attendu);
    }
}

TEST(RangementParCliques, LesMemesGroupesEtOngletsSurDesGrillesAuHasard)
{
    uint32_t alea = 2024;
    const auto suivant = [&](uint32_t AModulo) {
        alea = alea * 1103515245u + 12345u;
        return int32_t(((alea >> 16) & 0x7FFF) % AModulo);
    };
    for (int32_t essai = 0; essai < 200; ++essai) {
        // Few days and rows for the small grids, so that collisions are frequent.
        const int32_t nbCours = 2 + essai % 40 * 3;
        const int32_t jours = 1 + essai % 3, lignes = 4 + essai % 9;
        std::vector<test::TCoursEssai> cours;
        for (int32_t k = 0; k < nbCours; ++k) {
            const TypeHoraire debut = suivant(uint32_t(lignes));
            const TypeHoraire duree = 1 + suivant(uint32_t(std::min(4, lignes - debut)));
            TypeCouloirs couloirs = TypeCouloirs(1 + suivant(15));
            if (essai % 4 == 0)
                couloirs = Couloir(0);
            const std::vector<int32_t> semaines[] = {{1}, {2}, {1, 2}, {1, 2, 3}};
            TypePosition p;
            ConstruirePosition(p, semaines[essai % 5 == 0 ? 0 : suivant(4)], duree, debut, suivant(uint32_t(jours)),
                               couloirs);
            cours.push_back({uint32_t(k + 1), p});
        }
        GrilleDeSemaines g;
        const auto [observe, reference] = g.Ranger(cours);
        ASSERT_EQ(observe, reference) << "essai " << essai;
    }
}

} // namespace
} // namespace orv
