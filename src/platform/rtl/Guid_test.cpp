/*
 * Takes a TGUID through its braced text, its 16-byte image and QUuid and back, and checks that
 * malformed texts are refused at run time.
 */
#include "platform/rtl/Guid.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace orv;

TEST(TGUID, ParseEtTexteAllerRetour)
{
    constexpr TGUID g = TGUID::Parse("{9f05f894-1D75-4419-9290-49726A62FAA8}");
    static_assert(g.D1 == 0x9F05F894u && g.D2 == 0x1D75 && g.D3 == 0x4419);
    EXPECT_EQ(g.ToString(), QStringLiteral("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
    TGUID lu;
    ASSERT_TRUE(TGUID::DepuisChaine(g.ToString(), lu));
    EXPECT_EQ(lu, g);
}

TEST(TGUID, TextesRefuses)
{
    // Each text breaks a rule of ParseInterne: the fourth has an x where s[9] must be a dash, the
    // last is 39 characters long instead of 38.
    const char* mauvais[] = {"", "9F05F894-1D75-4419-9290-49726A62FAA8",
                             "{9F05F894-1D75-4419-9290-49726A62FAA}", "{9F05F894x1D75-4419-9290-49726A62FAA8}",
                             "{9G05F894-1D75-4419-9290-49726A62FAA8}", "{9F05F894-1D75-4419-9290-49726A62FAA8}x"};
    for (const char* s : mauvais) {
        TGUID g;
        EXPECT_FALSE(TGUID::DepuisChaine(QString::fromLatin1(s), g)) << s;
    }
}

TEST(TGUID, ImageDeSeizeOctetsPetitBoutiste)
{
    // D1 is stored reversed, 00112233 becoming 33 22 11 00, while the D4 bytes keep their text
    // order.
    const TGUID g = TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    const QByteArray image = g.Image();
    EXPECT_EQ(image.toHex().toUpper(), QByteArray("33221100554477668899AABBCCDDEEFF"));
    EXPECT_EQ(TGUID::DepuisImage(reinterpret_cast<const uint8_t*>(image.constData())), g);
    EXPECT_EQ(TGUID::DepuisQUuid(g.VersQUuid()), g);
}
