/*
 * Checks the text conversions of a publication against fixed expected strings: escaping for
 * scripts and pages with entities decoded back, tag replacement in templates, and reading and
 * writing bytes by their byte-order mark.
 */
#include "printing/publication/EchappementPublication.h"
#include "printing/publication/RemplaceurBalises.h"
#include "printing/publication/TexteMarque.h"

#include <gtest/gtest.h>

namespace orv {

TEST(EchappementPublication, FormesDuTexte)
{
    struct Cas
    {
        QString Texte;
        QString JS;
        QString HTML;
    };
    const Cas cas[] = {
        {QStringLiteral("Salle 12"), QStringLiteral("\"Salle 12\""), QStringLiteral("Salle 12")},
        {QStringLiteral("a\"b\\c"), QStringLiteral("\"a\\\"b\\\\c\""), QStringLiteral("a&quot;b\\c")},
        {QStringLiteral("l1\r\nl2\tx"), QStringLiteral("\"l1\\r\\nl2\\tx\""), QStringLiteral("l1\r\nl2\tx")},
        {QStringLiteral("</script>"), QStringLiteral("\"\\u003c/script\\u003e\""), QStringLiteral("&lt;/script&gt;")},
        {QStringLiteral("l'été & co"), QStringLiteral("\"l\\u0027été \\u0026 co\""), QStringLiteral("l&#39;été &amp; co")},
        {QString(QChar(0x2028)), QStringLiteral("\"\\u2028\""), QString(QChar(0x2028))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte.toStdString());
        EXPECT_EQ(LitteralJS(c.Texte), c.JS);
        EXPECT_EQ(EchapperHTML(c.Texte), c.HTML);
        // Decoding must undo the HTML escape exactly, including the numeric "&#39;" used for the
        // apostrophe.
        EXPECT_EQ(DecoderEntitesHTML(EchapperHTML(c.Texte)), c.Texte);
    }
    // Named, decimal and hexadecimal forms are decoded; the unknown name, the surrogate and the
    // bare "&" come back unchanged.
    EXPECT_EQ(DecoderEntitesHTML(QStringLiteral("&eacute;&#65;&#x42;&nbsp;&inconnu;&#xD800; & ;")),
              QStringLiteral("éAB") + QChar(0xA0) + QStringLiteral("&inconnu;&#xD800; & ;"));
}

TEST(EchappementPublication, BalisesEnUnePasse)
{
    const auto remplacement = [](const QString& ANom) {
        return ANom == u"X" ? QStringLiteral("<#X>") : QString();
    };
    // The replacement for X is itself a tag and must not be replaced again. The lower-case x gets
    // an empty text, which leaves two spaces, and the unclosed "<#" stays.
    EXPECT_EQ(RemplacerBalises(QStringLiteral("a <#X> b <#x> c <#"), remplacement), QStringLiteral("a <#X> b  c <#"));
}

// Templates are read by their byte-order mark, as Windows-1252 without one; files are written
// with the UTF-8 mark, an empty text as an empty file.
TEST(EchappementPublication, TexteSelonMarque)
{
    EXPECT_EQ(DecoderSelonMarque(QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9")), QStringLiteral("été"));
    // The length is passed because the data holds a zero byte, where a plain C string would end.
    EXPECT_EQ(DecoderSelonMarque(QByteArray("\xFF\xFE\xE9\x00", 4)), QStringLiteral("é"));
    EXPECT_EQ(DecoderSelonMarque(QByteArray("\xFE\xFF\x00\xE9", 4)), QStringLiteral("é"));
    // 0x80 tells the two encodings apart: it is the euro sign in Windows-1252 but a control
    // character in Latin-1.
    EXPECT_EQ(DecoderSelonMarque(QByteArray("\x80 \xE9t\xE9")), QStringLiteral("€ été"));
    EXPECT_EQ(EncoderUTF8AvecMarque(QStringLiteral("é")), QByteArray("\xEF\xBB\xBF\xC3\xA9"));
    EXPECT_TRUE(EncoderUTF8AvecMarque(QString()).isEmpty());
}

} // namespace orv
