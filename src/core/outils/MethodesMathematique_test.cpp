/*
 * Checks the saturating arithmetic, prime test, rounding, checksums, integer division, long double
 * narrowing and tick-count delay helpers against known results. Most cases sit in tables that hold
 * inputs beside expected values, and a loop runs the helper on each row. Helpers that change an
 * argument in place are run on a fresh copy, then the copy is checked too. One test changes the
 * rounding mode and must set it back before it ends.
 */
#include "core/outils/MethodesMathematique.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

using namespace orv;
using M = TMethodesMathematique;

// The return value tells the low side, not any overflow: it is true when the sum is clamped
// downward or the result is MoinsInfini, and false for a clamp at PlusInfini. The fifth row
// reaches MoinsInfini + 1 exactly, so the same result as in the fourth row comes with false.
TEST(MethodesMathematique, AdditionSaturee32)
{
    struct Cas
    {
        int32_t depart;
        int32_t increment;
        int32_t resultat;
        bool retour;
    };
    const Cas cas[] = {
        {M::PlusInfini - 647, 1000, M::PlusInfini, false},
        {M::PlusInfini - 647, 647, M::PlusInfini, false},
        {M::PlusInfini - 647, 646, M::PlusInfini - 1, false},
        {M::MoinsInfini + 647, -1000, M::MoinsInfini + 1, true}, // clamped one above -infinity
        {M::MoinsInfini + 647, -646, M::MoinsInfini + 1, false},
        {M::PlusInfini, -5, M::PlusInfini, false},
        {M::PlusInfini, M::MoinsInfini, M::PlusInfini, false}, // an infinite value stays
        {M::MoinsInfini, 5, M::MoinsInfini, true},
        {10, M::MoinsInfini, M::MoinsInfini, true},              // an infinite increment is copied
        {-10, M::PlusInfini, M::PlusInfini, false},
        {5, -7, -2, false},
        {-5, 7, 2, false},
        {0, 0, 0, false},
    };
    for (const Cas& c : cas) {
        int32_t r = c.depart;
        EXPECT_EQ(M::IncrementerSansDebordement(r, c.increment), c.retour) << c.depart << " + " << c.increment;
        EXPECT_EQ(r, c.resultat) << c.depart << " + " << c.increment;
    }
}

// Runs two helpers on the same rows. They part where the start and the increment are opposite
// infinities: from 32767 with -32767, IncrementerSansDebordement keeps 32767 and returns false,
// while DebordeSurAjout ends at -32767 and returns true.
TEST(MethodesMathematique, AdditionSaturee16)
{
    struct Cas
    {
        int16_t depart;
        int16_t increment;
        int16_t incrementer;
        bool retourIncrementer;
        int16_t deborde;
        bool retourDeborde;
    };
    const Cas cas[] = {
        {32000, 1000, 32767, false, 32767, false},
        {-32000, -1000, -32766, true, -32766, true},
        {32767, -32767, 32767, false, -32767, true}, // DebordeSurAjout: the infinite increment wins
        {-32767, 32767, -32767, true, 32767, false},
        {-32767, 3, -32767, true, -32767, true},
        {100, -32767, -32767, true, -32767, true},
        {100, 200, 300, false, 300, false},
    };
    for (const Cas& c : cas) {
        int16_t a = c.depart;
        int16_t b = c.depart;
        EXPECT_EQ(M::IncrementerSansDebordement(a, c.increment), c.retourIncrementer) << c.depart << " + " << c.increment;
        EXPECT_EQ(a, c.incrementer) << c.depart << " + " << c.increment;
        EXPECT_EQ(M::DebordeSurAjout(b, c.increment), c.retourDeborde) << c.depart << " + " << c.increment;
        EXPECT_EQ(b, c.deborde) << c.depart << " + " << c.increment;
    }
}

// Saturation begins just before the largest value: 2 * 1073741823 is 2147483646 and is expected as
// PlusInfini, while 2 * 1073741822 comes back exact. For percentages, 7 * 50 / 100 is 3.5, cut to
// 3.
TEST(MethodesMathematique, ProduitEtPourcentage)
{
    EXPECT_EQ(M::ProduitSansDebordement(2, 1073741823), M::PlusInfini);
    EXPECT_EQ(M::ProduitSansDebordement(2, 1073741822), 2147483644);
    EXPECT_EQ(M::ProduitSansDebordement(-3, 1000000000), M::MoinsInfini);
    EXPECT_EQ(M::ProduitSansDebordement(-3, -1000000000), M::PlusInfini);
    EXPECT_EQ(M::ProduitSansDebordement(3, 0), 0); // zero counts as positive, and fits
    EXPECT_EQ(M::ProduitSansDebordement(0, M::MoinsInfini), 0);
    EXPECT_EQ(M::ProduitSansDebordement(-6, 7), -42);
    EXPECT_EQ(M::ProduitSansDebordement(std::numeric_limits<int32_t>::min(), 1), M::MoinsInfini);

    EXPECT_EQ(M::PourcentageValeur(7, 50, 100), 3);
    EXPECT_EQ(M::PourcentageValeur(-7, 50, 100), -3); // toward zero
    EXPECT_EQ(M::PourcentageValeur(2000000000, 2000000000, 4000000000 / 2), 2000000000); // no 32-bit overflow
    EXPECT_EQ(M::PourcentageValeur(2000000000, 3, 1), M::PlusInfini);
    // With a zero divisor the sign of the value picks the infinity, and a zero value gives 0
    // instead of an error.
    EXPECT_EQ(M::PourcentageValeur(5, 1, 0), M::PlusInfini);
    EXPECT_EQ(M::PourcentageValeur(-5, 1, 0), M::MoinsInfini);
    EXPECT_EQ(M::PourcentageValeur(0, 1, 0), 0);
}

TEST(MethodesMathematique, NombresPremiers)
{
    const uint32_t premiers[] = {2, 3, 5, 7, 11, 13, 97, 65521, 4294967291u};
    // The square of a prime has no divisor but 1 below its root, so it catches a search that stops
    // one step short; 65521 * 65521 is 4293001441, which still fits in uint32_t.
    const uint32_t composes[] = {0, 1, 4, 9, 15, 25, 49, 121, 169, 65535, 4294967295u, 65521u * 65521u};
    for (uint32_t n : premiers)
        EXPECT_TRUE(M::EstNombrePremier(n)) << n;
    for (uint32_t n : composes)
        EXPECT_FALSE(M::EstNombrePremier(n)) << n;
    // Against a sieve over the first numbers.
    std::vector<bool> compose(2000, false);
    for (uint32_t i = 2; i < 2000; ++i)
        for (uint32_t j = 2 * i; j < 2000; j += i)
            compose[j] = true;
    for (uint32_t n = 2; n < 2000; ++n)
        EXPECT_EQ(M::EstNombrePremier(n), !compose[n]) << n;
}

// The expected columns are rounding down, to nearest and up. Halves go toward +infinity in the
// nearest mode, 2.5 to 3 and -2.5 to -2. A value within the tolerance of an integer counts as that
// integer even when rounding down, but 2.999 is too far from 3 and gives 2.
TEST(MethodesMathematique, ReelsEtEntiers)
{
    struct Cas
    {
        double reel;
        int32_t defaut, proche, exces;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Cas cas[] = {
        {2.5, 2, 3, 3},
        {-2.5, -3, -2, -2},
        {2.9999999999999996, 3, 3, 3}, // within the tolerance of 3
        {2.999, 2, 3, 3},
        {-0.1, -1, 0, 0},
        {0.0, 0, 0, 0},
        {3e9, M::PlusInfini, M::PlusInfini, M::PlusInfini},
        {-3e9, M::MoinsInfini, M::MoinsInfini, M::MoinsInfini},
        {inf, M::PlusInfini, M::PlusInfini, M::PlusInfini},
        {-inf, M::MoinsInfini, M::MoinsInfini, M::MoinsInfini},
        {std::nan(""), 0, 0, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(M::ReelEnEntier(c.reel, TypeArrondi::ArrondiParDefaut), c.defaut) << c.reel;
        EXPECT_EQ(M::ReelEnEntier(c.reel, TypeArrondi::ArrondiAuPlusProche), c.proche) << c.reel;
        EXPECT_EQ(M::ReelEnEntier(c.reel, TypeArrondi::ArrondiParExces), c.exces) << c.reel;
    }
    EXPECT_EQ(M::PartieEntiere(std::nan("")), 0);
    EXPECT_EQ(M::EntierEnReel(M::PlusInfini), inf);
    EXPECT_EQ(M::EntierEnReel(M::MoinsInfini), -inf);
    EXPECT_EQ(M::EntierEnReel(-12), -12.0);
    for (TypeArrondi a : {TypeArrondi::ArrondiParDefaut, TypeArrondi::ArrondiAuPlusProche, TypeArrondi::ArrondiParExces}) {
        EXPECT_EQ(M::EntierEnReel(M::ReelEnEntier(M::EntierEnReel(M::PlusInfini), a)), inf);
        EXPECT_EQ(M::EntierEnReel(M::ReelEnEntier(M::EntierEnReel(M::MoinsInfini), a)), -inf);
    }
}

TEST(MethodesMathematique, Sommes)
{
    EXPECT_EQ(M::Crc16("abc", 3), 0x9738);
    EXPECT_EQ(M::Crc16("123456789", 9), 0xBB3D); // the usual check value of CRC-16/ARC
    EXPECT_EQ(M::Crc16(nullptr, 0), 0);
    EXPECT_EQ(M::Crc32("abc", 3), 0xCA6598D0u);
    EXPECT_EQ(M::Crc32(nullptr, 0), 0u);
    // A QString is summed over its UTF-16 units, low byte first, so "abc" equals six bytes with a
    // zero after each letter; the length is passed because the literal holds zeros.
    EXPECT_EQ(M::Crc32(QStringLiteral("abc")), M::Crc32("a\0b\0c\0", 6));
    const QString texte = QString::fromUtf8("é€");
    EXPECT_EQ(M::Crc32(texte), M::Crc32("\xE9\x00\xAC\x20", 4));
    EXPECT_NE(M::Crc32(QStringLiteral("ab")), M::Crc32(QStringLiteral("ba")));
}

TEST(MethodesMathematique, BitsEtPermutation)
{
    const uint8_t octets[] = {0xFF, 0x01, 0x80, 0x00, 0x0F};
    EXPECT_EQ(M::CompterElements(octets, 5), 14u);
    EXPECT_EQ(M::CompterElements(octets, 1), 8u);
    EXPECT_EQ(M::CompterElements(octets, 0), 0u);
    int32_t a = 1, b = -2;
    M::Permuter(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1);
    uint32_t c = 3, d = 4;
    M::Permuter(c, d);
    EXPECT_EQ(c, 4u);
}

// The quotient is the truncated one, less 1 when the numerator is negative and the division is not
// exact; the remainder is num - div * denom. So 7 / -2 gives -3 and 1, and -7 / 2 gives -4 and 1.
TEST(MethodesMathematique, DivisionEntiere)
{
    struct Cas
    {
        int32_t num, denom, div, mod;
    };
    const Cas cas[] = {
        {-7, 2, -4, 1},
        {7, 2, 3, 1},
        {-8, 2, -4, 0},
        {0, 5, 0, 0},
        {-1, 7, -1, 6},
        {7, -2, -3, 1},
        {-7, -2, 2, -3}, // negative numerator, not exact: one less than the truncated 3
        {std::numeric_limits<int32_t>::min(), 1, std::numeric_limits<int32_t>::min(), 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(M::DivExact(c.num, c.denom), c.div) << c.num << " / " << c.denom;
        int32_t q = 0, r = 0;
        M::DivModExact(c.num, c.denom, q, r);
        EXPECT_EQ(q, c.div);
        EXPECT_EQ(r, c.mod) << c.num << " mod " << c.denom;
    }
    EXPECT_THROW(M::DivExact(1, 0), EZeroDivide);
    EXPECT_THROW(M::DivExact(std::numeric_limits<int32_t>::min(), -1), EIntOverflow);
}

TEST(MethodesMathematique, ConversionsDeFlottants)
{
    const long double tiers = 1.0L / 3.0L;
    EXPECT_EQ(ConvertirEnDouble(tiers), 1.0 / 3.0);
    EXPECT_EQ(ConvertirEnSingle(tiers), 1.0f / 3.0f);
    // Rounded to nearest even while the caller works in another mode, which is restored.
    std::fesetround(FE_UPWARD);
    // The double nearest to 1/3 lies below it, so where long double is wider than double, rounding
    // upward would give the next double and fail here.
    EXPECT_EQ(ConvertirEnDouble(tiers), 1.0 / 3.0);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // The mode is put back before the last check, whose static_cast rounds in the current mode,
    // and so that later tests do not inherit it.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(ConvertirEnDouble(tiers), static_cast<double>(tiers));
}

TEST(MethodesMathematique, DelaiAvecCompteurQuiBoucle)
{
    const uint32_t avantBouclage = 0xFFFFFFF0u; // 16 ticks before the counter wraps to 0
    const uint32_t apresBouclage = 16;          // 16 ticks after
    // In unsigned 32-bit arithmetic 16 - 0xFFFFFFF0 is 32, the true distance across the wrap; a
    // delay equal to the elapsed ticks still answers true.
    EXPECT_TRUE(DelaiNonEcoule(apresBouclage, avantBouclage, 32));
    EXPECT_FALSE(DelaiNonEcoule(apresBouclage, avantBouclage, 31));
    // A delay of 0 answers true although 32 ticks have gone by, so it acts as no limit.
    EXPECT_TRUE(DelaiNonEcoule(apresBouclage, avantBouclage, 0));
    EXPECT_TRUE(DelaiNonEcoule(100, 100, 1));
    EXPECT_FALSE(DelaiNonEcoule(102, 100, 1));
}
