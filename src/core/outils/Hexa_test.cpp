/*
 * Checks hexadecimal writing, the set of accepted digits and reading back into a buffer. Buffers
 * are filled beforehand with a known byte, so the tests also see which bytes a failed read has
 * stored.
 */
#include "core/outils/Hexa.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <array>

using namespace orv;

TEST(Hexa, BufferEnHexa)
{
    EXPECT_EQ(BufferEnHexa(nullptr, 0), QString());
    // The explicit length is needed because the first byte is zero and would end a C string.
    EXPECT_EQ(BufferEnHexa(QByteArray("\x00\xFF", 2)), QStringLiteral("00FF"));
    EXPECT_EQ(BufferEnHexa(QByteArray("\x3C\xa5\x0f", 3)), QStringLiteral("3CA50F"));
}

TEST(Hexa, ChiffresMajusculesSeulement)
{
    for (char16_t c = 0; c < 256; ++c) {
        // 0xEE lies outside the digit values 0 to 15, so an accepted digit whose value was not
        // stored fails the comparison below.
        uint8_t v = 0xEE;
        const bool attendu = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
        EXPECT_EQ(ValeurChiffreHexa(QChar(c), v), attendu) << int(c);
        if (attendu) {
            EXPECT_EQ(v, c <= u'9' ? c - u'0' : c - u'A' + 10);
        }
    }
}

TEST(Hexa, LectureDansUnBuffer)
{
    struct Cas
    {
        const char* texte;
        uint32_t nombre;
        bool valide;
        QByteArray octets; // bytes stored (also those stored before a failure)
    };
    // In the last row "01" is stored, "G2" stops the reading, and the valid "03" after it is not
    // reached: its byte keeps 0x11.
    const Cas cas[] = {
        {"", 0, true, QByteArray()},
        {"00FF3C", 3, true, QByteArray("\x00\xFF\x3C", 3)},
        {"ab", 1, false, QByteArray("\x11", 1)},        // lower case refused
        {"0", 1, false, QByteArray("\x11", 1)},         // odd length
        {"0102", 1, false, QByteArray("\x11", 1)},      // too long for the count
        {"01G203", 3, false, QByteArray("\x01\x11\x11", 3)}, // stops at the bad digit
    };
    for (const Cas& c : cas) {
        std::array<uint8_t, 4> tampon;
        tampon.fill(0x11);
        EXPECT_EQ(EssayerHexaEnBuffer(QString::fromUtf8(c.texte), tampon.data(), c.nombre), c.valide) << c.texte;
        // Only as many bytes as the row lists are compared, so the first row checks the answer
        // alone.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tampon.data()), c.octets.size()), c.octets) << c.texte;
    }
    std::array<uint8_t, 2> t{};
    // Four characters fit two bytes, so the refusal comes from the digits; "1" below is refused
    // for its length.
    EXPECT_THROW(HexaEnBuffer(QStringLiteral("zz11"), t.data(), 2), EConvertError);
    try {
        HexaEnBuffer(QStringLiteral("1"), t.data(), 2);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valeur héxadécimale incorrecte"));
    }
    HexaEnBuffer(BufferEnHexa(QByteArray("\xDE\xAD", 2)), t.data(), 2);
    EXPECT_EQ(t[0], 0xDE);
    EXPECT_EQ(t[1], 0xAD);
}
