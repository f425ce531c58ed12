/*
 * Runs the resource extraction over a test world and compares the resources left extracted with
 * those each case expects. A table of cases goes through one fixture method, which builds a fresh
 * world and criteria, lets the case alter them, executes and compares, so no case sees another's
 * state. Promotions have their own test because their parts and options also count, and the code
 * of the occupation criterion is checked directly from the marks.
 */
#include "screens/listes/extraction/ExtractionRessourcesCriteres.h"

#include "screens/listes/extraction/MondeExtractionRessourceEssai.h"

#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Sets one bit a place in a mark set sized for 100 places, above the 40 that the criteria declare.
// With an empty list the words are there but all zero, which is not the same as an empty vector.
TypeOccupation MarquesCriteresEssai(std::initializer_list<uint32_t> APlaces)
{
    TypeOccupation m(size_t(NombreMotsBitSet(100)));
    for (uint32_t p : APlaces)
        TMethodesBitSet::IncludeBit(m, uint16_t(p));
    return m;
}

// Rooms 1 to 4 in the list; the case describes the world and the criteria and names the rooms
// extracted after the run.
struct TCasCriteresRessource
{
    const char* Nom;
    std::function<void(test::TMondeExtractionRessourceEssai&, TCriteresExtractionRessource&)> Preparer;
    std::set<uint32_t> Attendues;
};

class CriteresExtractionRessource : public ::testing::Test
{
protected:
    void Executer(const TCasCriteresRessource& ACas)
    {
        test::TMondeExtractionRessourceEssai monde;
        monde.SiteDefaut = 70;
        // Rooms 2 and 4 start extracted, 1 and 3 not, so the three operations can be told apart:
        // with room 2 alone matching, replacing would leave {2}, adding {2, 4} and removing {4}.
        for (uint32_t n = 1; n <= 4; ++n)
            monde.Ajouter(n).Extraite = (n % 2) == 0;
        TCriteresExtractionRessource criteres;
        criteres.NombrePlaces = 40;
        criteres.Semaines = test::Intervalle(1, 10);
        ACas.Preparer(monde, criteres);
        TExtractionRessourcesCriteres(monde, criteres).Executer();
        EXPECT_EQ(monde.Extraites(), ACas.Attendues) << ACas.Nom;
    }
};

TEST_F(CriteresExtractionRessource, ChaqueCritereRetientLesBonnesRessources)
{
    using M = test::TMondeExtractionRessourceEssai;
    using K = TCriteresExtractionRessource;
    const TCasCriteresRessource cas[] = {
        {"sans critère, extraire", [](M&, K& c) { c.Operation = 0; }, {1, 2, 3, 4}},
        {"sans critère, ajouter", [](M&, K& c) { c.Operation = 1; }, {1, 2, 3, 4}},
        {"sans critère, enlever", [](M&, K& c) { c.Operation = 2; }, {}},
        {"limité aux extraites, extraire ne touche pas les autres",
         [](M& m, K& c) {
             // Only rooms 2 and 4 are searched. Room 2 has the owner and stays, room 4 has not and
             // loses its mark, and rooms 1 and 3 were not extracted to begin with.
             c.LimiterAuxExtraites = true;
             m.Ressources[2].Proprietaire = 9;
             c.Proprietaire = 9;
         },
         {2}},
        {"entièrement libre : aucune salle occupée sur les marques",
         [](M& m, K& c) {
             // One occupied place among the marks is enough to reject a room: room 1 is busy on 4,
             // while room 3 is busy on 5 only.
             c.MarquesLibre = MarquesCriteresEssai({3, 4});
             m.Ressources[1].PlacesOccupees = {4};
             m.Ressources[3].PlacesOccupees = {5}; // beside the marks
         },
         {2, 3, 4}},
        {"entièrement libre : un cours hors des semaines ne compte pas",
         [](M& m, K& c) {
             // The criteria cover weeks 1 to 10: the course of room 1 in week 30 falls outside
             // them, that of room 2 in week 5 inside.
             c.MarquesLibre = MarquesCriteresEssai({3});
             m.Ressources[1].PlacesOccupees = {3};
             m.Ressources[1].Semaines = {30};
             m.Ressources[2].PlacesOccupees = {3};
             m.Ressources[2].Semaines = {5};
         },
         {1, 3, 4}},
        {"occupée par au moins un cours",
         [](M& m, K& c) {
             c.MarquesOccupe = MarquesCriteresEssai({10, 11});
             m.Ressources[3].PlacesOccupees = {11};
             m.Ressources[4].PlacesOccupees = {12};
         },
         {3}},
        {"occupée ici et libre là",
         [](M& m, K& c) {
             c.MarquesOccupe = MarquesCriteresEssai({10});
             c.MarquesLibre = MarquesCriteresEssai({20});
             m.Ressources[1].PlacesOccupees = {10};
             m.Ressources[2].PlacesOccupees = {10, 20};
         },
         {1}},
        {"enlever les salles occupées",
         [](M& m, K& c) {
             // Rooms 2 and 4 start extracted and only room 2 matches, so removing leaves 4. Place
             // 0 is the first bit of the set.
             c.Operation = 2;
             c.MarquesOccupe = MarquesCriteresEssai({0});
             m.Ressources[2].PlacesOccupees = {0};
         },
         {4}},
        {"au moins une rubrique",
         [](M& m, K& c) {
             c.Rubriques = {100, 101};
             m.Ressources[1].Rubriques = {101};
             m.Ressources[2].Rubriques = {100, 101};
             m.Ressources[3].Rubriques = {102};
         },
         {1, 2}},
        {"toutes les rubriques",
         [](M& m, K& c) {
             c.Rubriques = {100, 101};
             c.ToutesLesRubriques = true;
             m.Ressources[1].Rubriques = {101};
             m.Ressources[2].Rubriques = {100, 101};
         },
         {2}},
        {"les regroupements ignorent les rubriques",
         [](M& m, K& c) {
             m.GenreListe = TypeGenreRessource::Groupe;
             c.Rubriques = {100};
         },
         {1, 2, 3, 4}},
        {"propriétaire et accès",
         [](M& m, K& c) {
             // Room 1 alone passes both: 2 has the owner but denies copy 6, 3 fails on both and 4
             // lacks the owner.
             c.Proprietaire = 5;
             c.AccessibleA = 6;
             m.Ressources[1].Proprietaire = 5;
             m.Ressources[2].Proprietaire = 5;
             m.Ressources[2].CopiesSansAcces = {6};
             m.Ressources[3].CopiesSansAcces = {6};
         },
         {1}},
        {"une salle sans site est sur le site par défaut",
         [](M& m, K& c) {
             // Rooms 3 and 4 carry no site and count as being on 70, the default set by the
             // fixture.
             c.Sites = {70};
             m.Ressources[1].Site = 71;
             m.Ressources[2].Site = 70;
         },
         {2, 3, 4}},
        {"les sites ne filtrent que les salles",
         [](M& m, K& c) {
             m.GenreListe = TypeGenreRessource::Professeur;
             c.Sites = {71};
         },
         {1, 2, 3, 4}},
    };
    for (const TCasCriteresRessource& c : cas)
        Executer(c);
}

TEST_F(CriteresExtractionRessource, UnePromotionRepondParSesParties)
{
    using M = test::TMondeExtractionRessourceEssai;
    using K = TCriteresExtractionRessource;
    // Promotion 1 does not meet the owner, its TD 11 does; promotion 2's option 21 does.
    const auto preparer = [](bool AElargir) {
        return [AElargir](M& m, K& c) {
            m.GenreListe = TypeGenreRessource::Classe;
            m.Onglet = QStringLiteral("CLASSES");
            c.RecherchePartie = AElargir;
            c.Proprietaire = 5;
            m.Ressources[1].Parties = {1, 11};
            m.Partie(11).Proprietaire = 5;
            m.Ressources[2].Options = {21};
            m.Partie(21).Proprietaire = 5;
        };
    };
    // Options are searched whatever the box says, so promotion 2 matches in both runs and
    // promotion 1 only in the first.
    Executer({"avec la case d'élargissement", preparer(true), {1, 2}});
    Executer({"sans la case : les options seules", preparer(false), {2}});
}

TEST(CritereOccupationRessource, SelonLesMarques)
{
    TCriteresExtractionRessource c;
    EXPECT_EQ(CritereOccupation(c), 0);
    c.MarquesOccupe = MarquesCriteresEssai({1});
    EXPECT_EQ(CritereOccupation(c), 2);
    c.MarquesLibre = MarquesCriteresEssai({2});
    EXPECT_EQ(CritereOccupation(c), 4);
    // The words remain but no bit is set: the result goes from 4 to 3, so the bits count and not
    // the size of the vector.
    c.MarquesOccupe = MarquesCriteresEssai({});
    EXPECT_EQ(CritereOccupation(c), 3);
}

} // namespace
} // namespace orv
