/*
 * Runs the two functions over tables of cases, states and parents being served from small maps
 * through lambdas that stand for the course data.
 */
#include "screens/impression/listecours/ChoixCoursImprimes.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace orv;

TEST(ChoixCoursImprimes, EtatsImprimesEtParentAmeneAvantSonEnfant)
{
    using E = TypeEtatCours;
    // 10 is a parent (not placeable) of 11 and 12; 20 a simple course in failure.
    const std::map<uint32_t, E> etats = {{10, E::NonPlacable}, {11, E::Pose}, {12, E::APoser}, {20, E::EnEchec}, {30, E::Impose}};
    const std::map<uint32_t, uint32_t> peres = {{11, 10}, {12, 10}};
    // at() throws on a number missing from etats, so a course added to a case needs its state
    // there; a missing parent simply answers 0.
    auto etat = [&](uint32_t c) { return etats.at(c); };
    auto pere = [&](uint32_t c) { auto it = peres.find(c); return it == peres.end() ? 0u : it->second; };
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Donnees;
        TOptionsImpCoursListe::TypeEtats Etats;
        std::vector<uint32_t> Attendu;
    };
    // The vectors are compared in order, so a parent placed after its child fails. In the first
    // case 10 comes out although its state, NonPlacable, is not among those printed; in {20, 30,
    // 12} the rejected 12 does not bring 10 in.
    const Cas cas[] = {
        {"un enfant seul amene son parent", {11}, {E::Pose}, {10, 11}},
        {"le parent deja la n'est pas repete", {10, 11, 12}, {E::Pose, E::APoser}, {10, 11, 12}},
        {"deux enfants, un seul parent", {12, 11}, {E::Pose, E::APoser}, {10, 12, 11}},
        {"le parent venant apres est deja amene", {11, 10}, {E::Pose, E::NonPlacable}, {10, 11}},
        {"etats non imprimes ecartes", {20, 30, 12}, {E::Impose, E::Pose}, {30}},
        {"rien", {}, {E::Pose}, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChoisirCoursImprimes(c.Donnees, c.Etats, etat, pere), c.Attendu) << c.Nom;
}

TEST(ChoixCoursImprimes, ValeurPartageeImprimeeUneFois)
{
    using F = TypeFamilleLigneCours;
    struct Cas { F Famille; bool Partagee; bool Attendu; };
    // For the same flag parent and child answer the opposite, so a value shows at one level only.
    const Cas cas[] = {{F::Pere, true, true},   {F::Pere, false, false},       {F::Fils, true, false},
                       {F::Fils, false, true},  {F::DernierFils, false, true}, {F::Simple, false, true},
                       {F::Simple, true, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(ValeurSurLaLigne(c.Famille, c.Partagee), c.Attendu) << int(c.Famille) << c.Partagee;
}
