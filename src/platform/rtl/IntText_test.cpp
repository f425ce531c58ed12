/*
 * Pins the texts written for integers and the limits the readers keep at the ends of the 32-bit
 * and 64-bit ranges. One table drives both TryStrToInt and StrToIntDef, so the two must agree on
 * what is valid.
 */
#include "platform/rtl/IntText.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orv;

TEST(IntText, EcrituresDecimaleEtHexadecimale)
{
    EXPECT_EQ(IntToStr(-12), QStringLiteral("-12"));
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), QStringLiteral("-9223372036854775808"));
    // An 8-bit value must come out as a number, not as a character.
    EXPECT_EQ(IntToStr(uint8_t(200)), QStringLiteral("200"));
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    EXPECT_EQ(IntToHex(0xDEADBEEFu), QStringLiteral("DEADBEEF"));
    EXPECT_EQ(IntToHex(-1), QStringLiteral("FFFFFFFF"));
    // A signed 16-bit value is widened to 32 bits first, hence eight F and not four.
    EXPECT_EQ(IntToHex(int16_t(-1)), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(IntToHex(int64_t(-2), 4), QStringLiteral("FFFFFFFFFFFFFFFE"));
    EXPECT_EQ(IntToHex(0), QStringLiteral("0"));
}

TEST(IntText, LectureEntier32)
{
    struct Cas
    {
        const char* texte;
        bool valide;
        int32_t valeur;
    };
    // The rows just past the 32-bit limits are parsed whole and refused by the range check; the
    // row of nines already overflows the 64-bit accumulator in LireEntier.
    const Cas cas[] = {
        {"0", true, 0},
        {"  42  ", true, 42},
        {"+7", true, 7},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"$FF", true, 255},
        {"$ff", true, 255},
        {"0x1A", true, 26},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1}, // hexadecimal may fill the unsigned width
        {"$100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const Cas& c : cas) {
        // No row expects 12345, so a reader that answers true without writing its result is
        // caught.
        int32_t v = 12345;
        const bool ok = TryStrToInt(QString::fromUtf8(c.texte), v);
        EXPECT_EQ(ok, c.valide) << c.texte;
        if (c.valide) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
        // No valid row is worth -99, so the default cannot be mistaken for a value read.
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.texte), -99), c.valide ? c.valeur : -99) << c.texte;
    }
}

TEST(IntText, LectureEntier64EtNonSigne)
{
    int64_t v = 0;
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("-9223372036854775808"), v));
    EXPECT_EQ(v, std::numeric_limits<int64_t>::min());
    // One above the signed maximum is refused in decimal, though it would fit 64 unsigned bits;
    // the hexadecimal text below may fill them.
    EXPECT_FALSE(TryStrToInt64(QStringLiteral("9223372036854775808"), v));
    EXPECT_TRUE(TryStrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF"), v));
    EXPECT_EQ(v, -1);
    uint32_t u = 0;
    EXPECT_TRUE(TryStrToUInt(QStringLiteral("4294967295"), u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(TryStrToUInt(QStringLiteral("-1"), u));
}

TEST(IntText, ErreurNommeLeTexte)
{
    try {
        StrToInt(QStringLiteral("douze"));
        // Reached only when StrToInt returns without throwing.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'douze' n'est pas une valeur entière valide"));
    }
    EXPECT_THROW(StrToInt64(QStringLiteral("")), EConvertError);
}
