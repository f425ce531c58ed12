/*
 * Exercises the boolean array through its public interface: access past the ends, additions with
 * and without sorting, growth, removals, searches and iteration. One helper builds a configured
 * array and another copies its elements into a std::vector, so that tests can compare whole
 * contents at once.
 */
#include "platform/rtl/Possede.h"
#include "values/types/ArrayOfBooleen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {

// The array as the course list keeps it: created empty, growing by AIncrement.
Possede<TArrayOfBooleen> TableauBooleens(int32_t AIncrement, bool AToujoursTrie, bool ADoublons,
                                         std::initializer_list<bool> AValeurs)
{
    Possede<TArrayOfBooleen> a(Creer<TArrayOfBooleen>());
    a->SetIncrementTaille(AIncrement);
    // The options are set before the first value, because AjouterElement applies them. Refusing
    // duplicates also turns permanent sorting on, so the later call would win over a false passed
    // here.
    a->SetToujoursTrie(AToujoursTrie);
    a->SetDoublonsAutorises(ADoublons);
    for (bool v : AValeurs)
        a->AjouterElement(v);
    return a;
}

std::vector<bool> ValeursBooleens(const TArrayOfBooleen& a)
{
    std::vector<bool> r;
    // The index stays below the count, so a false in the result is a stored one and not the
    // fallback for a missing position.
    for (int32_t i = 0; i < a.GetNombreElements(); ++i)
        r.push_back(a.ElementOuValeurNulle(i));
    return r;
}

} // namespace

TEST(ArrayOfBooleen, LectureHorsDesElementsDonneFaux)
{
    auto a = TableauBooleens(100, false, true, {true, true});
    struct Cas { int32_t Position; bool Attendu; };
    // With an increment of 100, position 2 is inside the capacity but past the two elements, while
    // 100 is past both. The limit that counts is the number of elements.
    const Cas cas[] = {{-1, false}, {0, true}, {1, true}, {2, false}, {100, false}};
    for (const Cas& c : cas) {
        EXPECT_EQ(a->ElementOuValeurNulle(c.Position), c.Attendu) << c.Position;
        EXPECT_EQ(a->EstValeurNulle(c.Position), !c.Attendu) << c.Position;
    }
    // Writing outside the elements is refused.
    a->SetElement(2, true);
    a->SetElement(-1, true);
    // Position 2 equals the count, and writing there does not append: the array still has two
    // elements.
    EXPECT_EQ(ValeursBooleens(*a), (std::vector<bool>{true, true}));
}

TEST(ArrayOfBooleen, AjoutDansUnTableauToujoursTrie)
{
    struct Cas {
        const char* Nom;
        bool Doublons;
        std::initializer_list<bool> Avant;
        bool Valeur;
        int32_t Position;
        std::vector<bool> Apres;
    };
    // False sorts before true, so an absent false goes in at 0 and pushes true to 1. A refused
    // duplicate returns the position of the element already there.
    const Cas cas[] = {
        {"present, sans doublons", false, {false, true}, true, 1, {false, true}},
        {"present faux, sans doublons", false, {false, true}, false, 0, {false, true}},
        {"absent, sans doublons", false, {true}, false, 0, {false, true}},
        {"present, doublons admis", true, {false, true}, true, 1, {false, true, true}},
        {"vide", false, {}, true, 0, {true}},
    };
    for (const Cas& c : cas) {
        auto a = TableauBooleens(100, true, c.Doublons, c.Avant);
        EXPECT_EQ(a->AjouterElement(c.Valeur), c.Position) << c.Nom;
        EXPECT_EQ(ValeursBooleens(*a), c.Apres) << c.Nom;
    }
}

TEST(ArrayOfBooleen, AjoutNonTrieEnFinEtCroissanceParLePas)
{
    auto a = TableauBooleens(100, false, true, {});
    EXPECT_EQ(a->Taille(), 0);
    EXPECT_EQ(a->AjouterElement(true), 0);
    EXPECT_EQ(a->Taille(), 100);
    // Fills positions 1 to 99, which brings the count to exactly the capacity of 100 without a
    // second growth.
    for (int i = 1; i < 100; ++i)
        a->AjouterElement(i % 2 == 0);
    EXPECT_EQ(a->Taille(), 100);
    // The 101st element does not fit in 100 places, so one more increment is added: 100 + 100 =
    // 200.
    EXPECT_EQ(a->AjouterElement(false), 100);
    EXPECT_EQ(a->Taille(), 200);
    EXPECT_EQ(a->GetNombreElements(), 101);
    EXPECT_FALSE(a->Trie());

    // The capacity never drops below the count.
    a->SetTaille(50);
    // With 101 elements the request for 50 is ignored; the capacity is not even cut down to 101.
    EXPECT_EQ(a->Taille(), 200);
    a->SetTaille(300);
    EXPECT_EQ(a->Taille(), 300);
}

TEST(ArrayOfBooleen, SuppressionsRecherchesEtIteration)
{
    auto a = TableauBooleens(4, false, true, {true, false, true, true});
    // The limit of 2 takes the matches at 0 and 2, counting from the start, and leaves the last
    // true.
    EXPECT_EQ(a->SupprimerValeur(true, 2), 2);
    EXPECT_EQ(ValeursBooleens(*a), (std::vector<bool>{false, true}));
    EXPECT_TRUE(a->SupprimerElement(true));
    EXPECT_FALSE(a->SupprimerElement(true));
    EXPECT_EQ(ValeursBooleens(*a), (std::vector<bool>{false}));

    auto b = TableauBooleens(4, false, true, {false, true, false});
    int32_t position = -5;
    // A descending search examines its start position first, so false is found at 2 itself; true
    // is then found one step lower, at 1.
    EXPECT_TRUE(b->ChercherElement(false, position, 2, false));
    EXPECT_EQ(position, 2);
    EXPECT_TRUE(b->ChercherElement(true, position, 2, false));
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(a->EstInclusDans(b.get()));
    EXPECT_FALSE(b->EstInclusDans(a.get()));

    std::vector<bool> lus;
    for (auto it = b->GetEnumerator(); it.MoveNext();)
        lus.push_back(it.Current());
    EXPECT_EQ(lus, (std::vector<bool>{false, true, false}));
}
