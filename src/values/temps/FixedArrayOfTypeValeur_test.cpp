/*
 * Exercises the weekly array on small week sets, checking both the weeks that must change and
 * neighbours that must not. Most tests build their own array, but later steps inside a test often
 * start from the values left by earlier ones, so their order matters. Sets returned by removals
 * are compared through their text form, where "[1]" is week 1 alone.
 */
#include "values/testing/DomaineEssai.h"
#include "values/temps/FixedArrayOfTypeValeur.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using test::Intervalle;
using test::Semaines;

// Reads through Valeur, so a jusqua above 52 throws ERangeError.
std::vector<int32_t> Valeurs(const TFixedArrayOfTypeValeur& t, uint32_t jusqua)
{
    std::vector<int32_t> v;
    for (uint32_t s = 1; s <= jusqua; ++s)
        v.push_back(t.Valeur(s));
    return v;
}

TEST(FixedArrayOfTypeValeur, NewArrayHoldsZerosAndRefusesWeeksOutsideTheYear)
{
    TFixedArrayOfTypeValeur t;
    EXPECT_EQ(t.Valeur(1), 0);
    EXPECT_EQ(t.Valeur(52), 0);
    EXPECT_THROW(t.Valeur(0), ERangeError);
    EXPECT_THROW(t.Valeur(53), ERangeError);
    EXPECT_THROW(t.Ajouter(1, 53u), ERangeError);
}

TEST(FixedArrayOfTypeValeur, InitialiserAndCopier)
{
    TFixedArrayOfTypeValeur t;
    // Week 9 lies outside the next set; its value shows that Initialiser clears such weeks.
    t.SetValeur(9, 4);
    t.Initialiser(3, Semaines({1, 2}));
    EXPECT_EQ(Valeurs(t, 4), (std::vector<int32_t>{3, 3, 0, 0}));
    EXPECT_EQ(t.Valeur(9), 0);

    // A negative word 1 checks that its sign does not leak into word 2.
    t.Initialiser(int16_t(-2), int16_t(7), Semaines({5}));
    EXPECT_EQ(t.Mot1(5), -2);
    EXPECT_EQ(t.Mot2(5), 7);
    EXPECT_EQ(t.Valeur(1), 0);

    TFixedArrayOfTypeValeur source;
    // Gives 7, 2, 7, 4, 7, 6 for weeks 1 to 6. Week 5 also holds 7, but outside the interval
    // copied below, so it must stay 0 in c.
    for (uint32_t s = 1; s <= 6; ++s)
        source.SetValeur(s, s % 2 ? 7 : int32_t(s));
    TFixedArrayOfTypeValeur c;
    c.Copier(source, Intervalle(1, 4), 7); // only where the source holds 7
    EXPECT_EQ(Valeurs(c, 6), (std::vector<int32_t>{7, 0, 7, 0, 0, 0}));
    c.Copier(source, Intervalle(1, 4), TFixedArrayOfTypeValeur::PlusInfini);
    EXPECT_EQ(Valeurs(c, 6), (std::vector<int32_t>{7, 2, 7, 4, 0, 0}));
    c.Copier(source);
    EXPECT_EQ(Valeurs(c, 6), Valeurs(source, 6));
    // Week 1 holds 7 as well but lies outside 3 to 6, so only weeks 3 and 5 become 1.
    c.RemplacerValeurEntiere(7, 1, Intervalle(3, 6));
    EXPECT_EQ(Valeurs(c, 6), (std::vector<int32_t>{7, 2, 1, 4, 1, 6}));
}

TEST(FixedArrayOfTypeValeur, AdditionsSaturate)
{
    TFixedArrayOfTypeValeur t;
    t.SetValeur(1, TFixedArrayOfTypeValeur::PlusInfini);
    t.Ajouter(1, 1u);
    EXPECT_EQ(t.Valeur(1), TFixedArrayOfTypeValeur::PlusInfini);
    // 2147483000 + 1000 would be 2147484000, past the 32-bit maximum of 2147483647.
    t.SetValeur(2, 2147483000);
    t.Ajouter(1000, Semaines({2, 3}));
    EXPECT_EQ(t.Valeur(2), TFixedArrayOfTypeValeur::PlusInfini);
    EXPECT_EQ(t.Valeur(3), 1000);

    TFixedArrayOfTypeValeur autre;
    autre.SetValeur(3, 5);
    autre.SetValeur(4, 9);
    // Week 4 of autre holds 9 but is not in the set, so it is not added.
    t.Ajouter(autre, Semaines({3}));
    EXPECT_EQ(t.Valeur(3), 1005);
    EXPECT_EQ(t.Valeur(4), 0);
    t.PrendreMaxValeurEntiere(autre, Intervalle(3, 4));
    EXPECT_EQ(t.Valeur(3), 1005);
    EXPECT_EQ(t.Valeur(4), 9);

    // The two words add separately, each saturating within its 16 bits.
    t.Initialiser(int16_t(32000), int16_t(-5), Semaines({6}));
    t.Ajouter(int16_t(1000), int16_t(3), Semaines({6}));
    EXPECT_EQ(t.Mot1(6), 32767);
    EXPECT_EQ(t.Mot2(6), -2);
}

TEST(FixedArrayOfTypeValeur, EnleverRunsCountersDown)
{
    struct Cas
    {
        int32_t Avant, Enleve, Apres;
        bool Reste;
    };
    // The rows cover a removal larger than the counter, a partial one, counters at 0 and below
    // that stay as they are, and an exact match, which counts as used up.
    const Cas cas[] = {{3, 5, 0, false}, {8, 5, 3, true}, {0, 5, 0, true}, {-1, 5, -1, true}, {5, 5, 0, false}};
    for (const Cas& c : cas) {
        TFixedArrayOfTypeValeur t;
        t.SetValeur(1, c.Avant);
        EXPECT_EQ(t.Enlever(c.Enleve, 1u), c.Reste) << c.Avant;
        EXPECT_EQ(t.Valeur(1), c.Apres) << c.Avant;
    }

    TFixedArrayOfTypeValeur t;
    t.SetValeur(1, 3);
    t.SetValeur(2, 8);
    EXPECT_EQ(t.Enlever(5, Semaines({1, 2})).EnChaine(), QStringLiteral("[1]"));
    EXPECT_EQ(Valeurs(t, 2), (std::vector<int32_t>{0, 3}));
}

TEST(FixedArrayOfTypeValeur, EnleverBits)
{
    TFixedArrayOfTypeValeur t;
    t.SetValeur(1, 0b0110);
    t.SetValeur(2, 0b0010);
    t.SetValeur(3, 0);
    EXPECT_EQ(t.EnleverBits(0b0010, Intervalle(1, 3)).EnChaine(), QStringLiteral("[2]")) << "week 3 had no bits";
    EXPECT_EQ(Valeurs(t, 3), (std::vector<int32_t>{0b0100, 0, 0}));
    // Week 3 is still 0 and answers true; week 1 has only 0b0100 left, so clearing that bit
    // empties it and answers false.
    EXPECT_TRUE(t.EnleverBits(0b0100, 3u));
    EXPECT_FALSE(t.EnleverBits(0b0100, 1u));
}

TEST(FixedArrayOfTypeValeur, EnleverWordsStopsAtAUsedUpFirstWord)
{
    TFixedArrayOfTypeValeur t;
    t.Initialiser(int16_t(2), int16_t(10), Intervalle(1, 2));
    t.Initialiser(int16_t(2), int16_t(10), Intervalle(1, 2));
    EXPECT_FALSE(t.Enlever(int16_t(2), int16_t(3), 1u));
    EXPECT_EQ(t.Mot1(1), 0);
    EXPECT_EQ(t.Mot2(1), 10) << "word 2 is left alone once word 1 is used up";

    t.SetValeur(2, 0);
    t.Ajouter(int16_t(5), int16_t(3), 2u);
    // Week 1 enters as (0, 10): its word 1 was used up earlier, so nothing new is reported and
    // word 2 drops to 7. Week 2 enters as (5, 3): word 1 drops to 4, word 2 reaches 0, and the
    // week is reported.
    EXPECT_EQ(t.Enlever(int16_t(1), int16_t(3), Intervalle(1, 2)).EnChaine(), QStringLiteral("[2]"));
    EXPECT_EQ(t.Mot1(2), 4);
    EXPECT_EQ(t.Mot2(2), 0);
}

TEST(FixedArrayOfTypeValeur, ValeurExtreme)
{
    TFixedArrayOfTypeValeur t;
    t.SetValeur(1, 4);
    t.SetValeur(2, -6);
    t.SetValeur(3, 9);
    EXPECT_EQ(t.ValeurExtreme(Intervalle(1, 3), false), -6);
    EXPECT_EQ(t.ValeurExtreme(Intervalle(1, 3), true), 9);
    // With no week to look at, the starting bound comes back: the upper one for a minimum, the
    // lower one for a maximum.
    EXPECT_EQ(t.ValeurExtreme(DomaineVide, false), 2147483647);
    EXPECT_EQ(t.ValeurExtreme(DomaineVide, true), -2147483647);
}

} // namespace
} // namespace orv
