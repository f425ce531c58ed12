/*
 * Compares the ten stored bytes of known values with bytes written by hand, then sends extreme
 * values through both functions and expects them back exactly. The byte table catches a mistake
 * made the same way in both directions, which a round trip alone would miss.
 */
#include "platform/rtl/Extended.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orv;

TEST(Extended, OctetsDeValeursConnues)
{
    struct Cas { long double valeur; uint8_t octets[10]; };
    const Cas cas[] = {
        {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
        {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0.5L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
        {std::numeric_limits<long double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
    };
    for (const auto& c : cas) {
        uint8_t o[10];
        EncoderExtended(c.valeur, o);
        // The explicit length matters, as these encodings begin with zero bytes.
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(o), 10),
                  QByteArray(reinterpret_cast<const char*>(c.octets), 10))
            << static_cast<double>(c.valeur);
        EXPECT_EQ(DecoderExtended(c.octets), c.valeur);
    }
}

TEST(Extended, AllerRetourSansPerte)
{
    // -1e4000L and 1e-4940L are outside the range of double, so a detour through double would show
    // here.
    const long double valeurs[] = {3.14159265358979323846L, -1e4000L, 1e-4940L /* denormal */,
                                   std::numeric_limits<long double>::max(),
                                   std::numeric_limits<long double>::denorm_min(), 1.0L / 3};
    for (long double v : valeurs) {
        uint8_t o[10];
        EncoderExtended(v, o);
        EXPECT_EQ(DecoderExtended(o), v) << static_cast<double>(v);
    }
    // NaN never equals itself, so it cannot join the loop above.
    uint8_t o[10];
    EncoderExtended(std::numeric_limits<long double>::quiet_NaN(), o);
    EXPECT_TRUE(std::isnan(DecoderExtended(o)));
}
