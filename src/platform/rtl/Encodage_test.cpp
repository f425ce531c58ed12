/*
 * Checks TEncodage in both directions against bytes written out by hand, then at its edges:
 * characters an encoding lacks, byte-order marks and an unknown name. The first test is a table
 * run by one loop, so a new case is a new row. Accented text is built through U, while non-ASCII
 * expected bytes are escapes that do not depend on how the source is saved.
 */
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Stops at the first zero byte, which is why the row holding U+0000 is put together from QChar(0)
// instead.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(Encodage, OctetsParEncodage)
{
    struct Cas
    {
        TEncodage encodage;
        QString texte;
        QByteArray octets;
    };
    // QByteArray reads a bare pointer up to the first zero, so rows with zero bytes give their
    // length: without the 4, the UTF-16LE row would shrink to the single byte 'a'.
    const Cas cas[] = {
        {TEncodage::UTF8(), U("é€"), QByteArray("\xC3\xA9\xE2\x82\xAC")},
        {TEncodage::Windows1252(), U("é€œŒ"), QByteArray("\xE9\x80\x9C\x8C")},
        {TEncodage::Unicode(), U("aé"), QByteArray("a\0\xE9\0", 4)},
        {TEncodage::BigEndianUnicode(), U("aé"), QByteArray("\0a\0\xE9", 4)},
        {TEncodage::Latin1(), U("é"), QByteArray("\xE9")},
        {TEncodage::ASCII(), U("az"), QByteArray("az")},
        // A real U+0000 is a character like any other, never a '?'.
        {TEncodage::Windows1252(), QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QByteArray("a\0b", 3)},
        {TEncodage::UTF8(), QString(), QByteArray()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.encodage.Nom().toStdString() + " " + c.texte.toStdString());
        EXPECT_EQ(c.encodage.Encoder(c.texte), c.octets);
        EXPECT_EQ(c.encodage.Decoder(c.octets), c.texte);
    }
}

TEST(Encodage, CaracteresManquantsUnPointInterrogationChacun)
{
    // One '?' per code point the encoding lacks, a surrogate pair included.
    const QString texte = U("é一\xF0\x9F\x98\x80z");
    // The text is four code points in five UTF-16 units. ASCII lacks the first three, hence three
    // '?'; Windows-1252 and Latin-1 hold é as E9 and lose two.
    EXPECT_EQ(TEncodage::ASCII().Encoder(texte), QByteArray("???z"));
    EXPECT_EQ(TEncodage::Windows1252().Encoder(texte), QByteArray("\xE9??z"));
    EXPECT_EQ(TEncodage::Latin1().Encoder(texte), QByteArray("\xE9??z"));
    // ISO-8859-15 has € at A4, the place of ¤ in Latin-1, so ¤ is the one lost.
    EXPECT_EQ(TEncodage(QStringLiteral("ISO-8859-15")).Encoder(U("€¤")), QByteArray("\xA4?"));
    // Bytes an encoding cannot read come back as U+FFFD.
    EXPECT_EQ(TEncodage::ASCII().Decoder(QByteArray("a\xE9")), U("a\xEF\xBF\xBD"));
}

TEST(Encodage, NiMarqueAjouteeNiMarqueRetiree)
{
    const QString avecMarque = QChar(0xFEFF) + QStringLiteral("a");
    for (const TEncodage& e : {TEncodage::UTF8(), TEncodage::Unicode(), TEncodage::BigEndianUnicode()}) {
        SCOPED_TRACE(e.Nom().toStdString());
        // startsWith is true for an empty mark, so this loop can only take encodings that have
        // one.
        EXPECT_FALSE(e.Encoder(QStringLiteral("a")).startsWith(e.Preambule())) << "no mark added";
        EXPECT_EQ(e.Encoder(avecMarque), e.Preambule() + e.Encoder(QStringLiteral("a")));
        EXPECT_EQ(e.Decoder(e.Encoder(avecMarque)), avecMarque) << "a mark the text holds is kept";
    }
    EXPECT_EQ(TEncodage::UTF8().Preambule(), QByteArray("\xEF\xBB\xBF"));
    EXPECT_EQ(TEncodage::Unicode().Preambule(), QByteArray("\xFF\xFE"));
    EXPECT_EQ(TEncodage::BigEndianUnicode().Preambule(), QByteArray("\xFE\xFF"));
    EXPECT_EQ(TEncodage::ANSI().Preambule(), QByteArray());
}

TEST(Encodage, EncodageNommeInconnu)
{
    // Building from an unknown name must not throw; the error is due at the conversion.
    const TEncodage inconnu(QStringLiteral("pas-un-encodage"));
    EXPECT_FALSE(inconnu.EstValide());
    EXPECT_FALSE(inconnu.EstStandard());
    EXPECT_EQ(inconnu.Preambule(), QByteArray());
    EXPECT_THROW((void)inconnu.Encoder(QStringLiteral("a")), ENotSupported);
    EXPECT_THROW((void)inconnu.Decoder(QByteArray("a")), ENotSupported);
    EXPECT_TRUE(TEncodage::UTF8().EstStandard());
    EXPECT_EQ(TEncodage(QStringLiteral("IBM437")), TEncodage(QStringLiteral("IBM437")));
    EXPECT_FALSE(TEncodage::UTF8() == TEncodage::Windows1252());
}
