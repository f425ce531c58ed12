/*
 * Checks TypeDuree, whose FValeur counts days as a double, through its conversions to minutes,
 * seconds and hundredths of an hour, its comparisons and its stored form. Expected values are
 * mostly built with the class's own setter, so exact checks compare FValeur directly: the
 * operators of TypeDuree tolerate tiny differences and would hide them. The last two tests reach
 * the type through its type information, once to write and read bytes and once to fetch the
 * registered comparer.
 */
#include "values/temps/Duree.h"
#include "values/testing/TexteQtEssai.h"

#include "core/serialisation/BaseComparer.h"
#include "values/testing/RegistresEssai.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace orv {
namespace {

TypeDuree Minutes(int64_t m)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::MinutesParJour, m);
    return d;
}

TEST(Duree, RegradingMinutesToCentiHours)
{
    struct Cas
    {
        int64_t Minutes;
        int32_t Centiemes;
    };
    // One minute is 100/60 hundredths, rounded to the nearest: 1 gives 1.67, so 2; 20 gives 33.33,
    // so 33; 61 gives 101.67, so 102. Negative durations mirror the positive ones.
    const Cas cas[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {20, 33}, {30, 50}, {60, 100}, {61, 102}, {-1, -2}, {-20, -33}};
    for (const Cas& c : cas)
        EXPECT_EQ(Minutes(c.Minutes).EnCentiemesDHeure(), c.Centiemes) << c.Minutes;
}

TEST(Duree, RegradingCentiHoursBackToExactMinutes)
{
    struct Cas
    {
        int32_t Centiemes;
        int64_t Minutes;
    };
    const Cas cas[] = {{2, 1}, {3, 2}, {5, 3}, {33, 20}, {50, 30}, {100, 60}, {-2, -1}};
    for (const Cas& c : cas) {
        TypeDuree d;
        d.DefinirEnCentiemesDHeure(c.Centiemes);
        // Comparing the raw doubles demands that 33 hundredths, which is 19.8 minutes, be stored
        // exactly as 20 minutes would be.
        EXPECT_EQ(d.FValeur, Minutes(c.Minutes).FValeur) << c.Centiemes << " centi-hours, to the last bit";
    }
    // Every whole minute goes to centi-hours and comes back unchanged.
    for (int64_t m = -2000; m <= 2000; ++m) {
        // The round trip can work because rounding to a hundredth moves the value by at most 0.3
        // minute, less than the half minute that would reach a neighbour.
        TypeDuree retour;
        retour.DefinirEnCentiemesDHeure(Minutes(m).EnCentiemesDHeure());
        ASSERT_EQ(retour.EnUnites(TypeDuree::MinutesParJour), m) << m;
    }
}

TEST(Duree, RegradingLeavesNaNAndHugeValuesAlone)
{
    EXPECT_EQ(TypeDuree::NaN().EnCentiemesDHeure(), 0);
    TypeDuree d;
    d.DefinirEnCentiemesDHeure(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(d.EstNaN());
    EXPECT_EQ(TypeDuree(1e9).EnCentiemesDHeure(), 2147483647) << "saturates";
    // The lower bound is the negated upper one, not the smallest 32-bit integer.
    EXPECT_EQ(TypeDuree(-1e9).EnCentiemesDHeure(), -2147483647);
}

TEST(Duree, UnitsPerDay)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::SecondesParJour, 0);
    d.DefinirEnUnitesReelles(TypeDuree::SecondesParJour, 59.5);
    // 59.5 seconds is 0.99 minute, which rounds to 1.
    EXPECT_EQ(d.EnUnites(TypeDuree::MinutesParJour), 1);
    EXPECT_DOUBLE_EQ(d.EnUnitesReelles(TypeDuree::SecondesParJour), 59.5);
    EXPECT_EQ(TypeDuree(0.5 / 1440).EnUnites(1440), 1) << "halves go up";
    EXPECT_EQ(TypeDuree(-0.5 / 1440).EnUnites(1440), 0) << "halves go up, also below zero";
    EXPECT_EQ(TypeDuree(1e12).EnUnites(1440), 2147483647);
    EXPECT_EQ(TypeDuree(-1e12).EnUnites(1440), -2147483647);
}

TEST(Duree, FuzzyComparison)
{
    const TypeDuree a(0.1);
    // Adding 1 to the bit pattern gives the next double above 0.1, the smallest difference
    // possible.
    const TypeDuree b(std::bit_cast<double>(std::bit_cast<uint64_t>(0.1) + 1));
    ASSERT_NE(a.FValeur, b.FValeur);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_EQ(TComparerDuree::ComparerDurees(a, b), 0);
    EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(1), TypeDuree(2)), -1);
    EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(2), TypeDuree(1)), 1);
    // Two NaN compare as equal here, unlike plain doubles, so the comparer can order null
    // durations.
    EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree::NaN(), TypeDuree::NaN()), 0);
    EXPECT_TRUE(TypeDuree(1) < 2.0);
    EXPECT_TRUE(TypeDuree(3) > 2.0);
    EXPECT_DOUBLE_EQ(TypeDuree(2) * 3.0, 6.0);
    EXPECT_DOUBLE_EQ(3.0 * TypeDuree(2), 6.0);
    EXPECT_DOUBLE_EQ(TypeDuree(3) / TypeDuree(2), 1.5);
    EXPECT_TRUE(TypeDuree(std::numeric_limits<double>::infinity()).EstInfini());
}

TEST(Duree, StoredAsALittleEndianDouble)
{
    const TypeDuree d(1.5);
    int32_t resultat = 0;
    EXPECT_EQ(test::EcrireParRegistre(TypeInfoDuree(), &d, &resultat), test::Hexa("00 00 00 00 00 00 F8 3F"));
    EXPECT_EQ(resultat, 8);
    TypeDuree relue;
    EXPECT_EQ(test::LireParRegistre(TypeInfoDuree(), test::Hexa("00 00 00 00 00 00 F8 3F"), &relue), 8);
    EXPECT_EQ(relue.FValeur, 1.5);
    // The null duration keeps its NaN through the stored form.
    const TypeDuree nulle = TypeDuree::NaN();
    // relue held 1.5 until now, so the NaN found next must come from this read.
    EXPECT_EQ(test::LireParRegistre(TypeInfoDuree(), test::EcrireParRegistre(TypeInfoDuree(), &nulle), &relue), 8);
    EXPECT_TRUE(relue.EstNaN());
    // Too few bytes: failure answered, the duration left as it was.
    relue = TypeDuree(2.0);
    EXPECT_EQ(test::LireParRegistre(TypeInfoDuree(), test::Hexa("00 00 00 00"), &relue), -1);
    EXPECT_EQ(relue.FValeur, 2.0);
}

TEST(Duree, RegistryComparerIsTheFuzzyOne)
{
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfoDuree(), 8);
    ASSERT_NE(c, nullptr);
    const TypeDuree a(0.1), b(std::bit_cast<double>(std::bit_cast<uint64_t>(0.1) + 1)), deux(2.0);
    EXPECT_EQ(c(&a, &b), 0);
    EXPECT_EQ(c(&a, &deux), -1);
    EXPECT_EQ(c(&deux, &a), 1);
}

} // namespace
} // namespace orv
