/*
 * Checks the Windows-1252 conversions in both directions, along with the test that tells whether a
 * text has a form in that set. The expected bytes are written out by hand, so an error made the
 * same way in both directions would still show.
 */
#include "platform/rtl/Cp1252.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(Cp1252, JeuDisponible)
{
    // Without ICU the Qt build cannot convert Windows-1252 and every old file would be unreadable.
    ASSERT_TRUE(Cp1252Disponible());
}

TEST(Cp1252, AllerRetour)
{
    struct Cas
    {
        const char* texte;
        QByteArray octets;
    };
    const Cas cas[] = {
        {"", QByteArray()},
        {"abc", QByteArray("abc")},
        {"élève", QByteArray("\xE9l\xE8ve")},
        {"€ œ Ÿ … ‰ ’", QByteArray("\x80 \x9C \x9F \x85 \x89 \x92")},
        {"ÿ", QByteArray("\xFF")},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(VersCp1252(texte), c.octets) << c.texte;
        EXPECT_EQ(DepuisCp1252(c.octets), texte) << c.texte;
        EXPECT_TRUE(EstRepresentableCp1252(texte)) << c.texte;
    }
    // A real NUL survives both ways.
    const QString avecNul(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    // The length is given because a QByteArray built from a bare C string would stop at the NUL.
    EXPECT_EQ(VersCp1252(avecNul), QByteArray("a\0b", 3));
    EXPECT_EQ(DepuisCp1252(QByteArray("a\0b", 3)), avecNul);
}

// A single character without a form sends the whole text through the conversion by code point. The
// cases check that its neighbours, a real NUL included, still come out right on that path.
TEST(Cp1252, SansFormeDevientPointDInterrogation)
{
    struct Cas
    {
        QString texte;
        QByteArray octets;
    };
    const Cas cas[] = {
        {QString::fromUtf8("a\u4E00b"), QByteArray("a?b")},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QByteArray("?")},      // one '?' for a whole code point
        {QString::fromUtf8("\u0100\xC3\xA9"), QByteArray("?\xE9")},
        {QString(QChar(0xD800)) + QStringLiteral("x"), QByteArray("?x")}, // lone surrogate
        {QString::fromUtf8("\u4E00") + QChar(0) + QStringLiteral("z"), QByteArray("?\0z", 3)},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(VersCp1252(c.texte), c.octets);
        EXPECT_FALSE(EstRepresentableCp1252(c.texte));
    }
}
