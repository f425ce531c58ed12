/*
 * Checks the order in which values come out of the stack and the queue, and the page count that
 * follows their number. Most tests empty the store through Vidange, so comparing its output also
 * checks that nothing was lost.
 */
#include "values/conteneurs/Stockage.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Loops on Encore and not on the value, because a stored 0 looks like the answer of an empty
// store. The store is empty afterwards.
std::vector<int32_t> Vidange(TStockage& s)
{
    std::vector<int32_t> r;
    while (s.Encore())
        r.push_back(s.Extraire());
    return r;
}

TEST(Stockage, PileEtFile)
{
    TPile pile;
    TStockage file(false);
    for (int32_t v : {1, 2, 3}) {
        pile.Add(v);
        file.Add(v);
    }
    EXPECT_EQ(Vidange(pile), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(Vidange(file), (std::vector<int32_t>{1, 2, 3}));
}

TEST(Stockage, PagesDeDixValeurs)
{
    for (bool filo : {true, false}) {
        TStockage s(filo);
        for (int32_t v = 1; v <= 10; ++v)
            s.Add(v);
        EXPECT_EQ(s.Pages(), 1);
        s.Add(11);
        EXPECT_EQ(s.Pages(), 2);
        EXPECT_EQ(s.Extraire(), filo ? 11 : 1);
        EXPECT_EQ(s.Len(), 10);
        EXPECT_EQ(s.Pages(), 1);
        // The order survives the shrink.
        std::vector<int32_t> attendu;
        // The first value out is already gone: the stack has 10 down to 1 left, the queue 2 up to
        // 11.
        for (int32_t v = 1; v <= 10; ++v)
            attendu.push_back(filo ? 11 - v : v + 1);
        EXPECT_EQ(Vidange(s), attendu) << filo;
        EXPECT_EQ(s.Pages(), 0);
    }
}

TEST(Stockage, FileQuiTourneLongtemps)
{
    // Alternating adds and takes on a queue never loses or reorders a value.
    TStockage file(false);
    int32_t prochainAjout = 0, prochainRetrait = 0;
    for (int tour = 0; tour < 500; ++tour) {
        for (int k = 0; k < 3; ++k)
            file.Add(prochainAjout++);
        for (int k = 0; k < 2; ++k)
            ASSERT_EQ(file.Extraire(), prochainRetrait++);
    }
    // Each turn adds three values and takes two, so 500 turns leave 500 values, or 50 full pages.
    EXPECT_EQ(file.Len(), 500);
    EXPECT_EQ(file.Pages(), 50);
}

TEST(Stockage, VideEtZeroStocke)
{
    TPile s;
    EXPECT_EQ(s.Extraire(), 0);
    EXPECT_FALSE(s.Encore());
    EXPECT_EQ(s.Len(), 0);
    s.Add(0);
    EXPECT_TRUE(s.Encore());
    EXPECT_EQ(s.Extraire(), 0);
    EXPECT_FALSE(s.Encore());

    s.Add(5);
    s.Add(6);
    s.Vider();
    EXPECT_EQ(s.Len(), 0);
    EXPECT_EQ(s.Pages(), 0);
    s.Add(7);
    EXPECT_EQ(s.Extraire(), 7);
}

TEST(Stockage, AjoutDUnAutreStockage)
{
    TStockage file(false);
    for (int32_t v : {1, 2, 3})
        file.Add(v);
    file.Extraire();
    TPile pile;
    pile.Add(9);
    pile.Add(&file);
    pile.Add(nullptr);
    // The queue held 2 and 3 after giving up 1, so the stack became 9, 2, 3 and empties in
    // reverse.
    EXPECT_EQ(Vidange(pile), (std::vector<int32_t>{3, 2, 9}));
    file.Add(&file);
    EXPECT_EQ(Vidange(file), (std::vector<int32_t>{2, 3, 2, 3}));
}

} // namespace
} // namespace orv
