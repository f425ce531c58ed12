/*
 * Checks the entity tables and the free text functions built on them: lookup by character,
 * replacement of names by numeric codes and back, decoding to characters, and escaping for a given
 * encoding. The tests use TEntitesSgml, TEntitesXml and the local TEntitesTest, whose extra names
 * show where a table changes the result. Error cases compare the whole message, so its wording and
 * positions are fixed here too. The round-trip test chains escaping, replacement and decoding, in
 * the order the functions need.
 */
#include "core/outils/EntitesSgml.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// Gives the message of the EConvertError raised by f, or a fixed text when nothing is raised, so a
// missing error shows up as a plain mismatch of strings. An exception of another type is not
// caught here and fails the test.
QString Messagede(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return QStringLiteral("(pas d'erreur)");
}

// A table like the HTML one of the mail layer, with a name above the basic plane.
class TEntitesTest : public TEntitesXml
{
public:
    TEntitesTest()
    {
        AjouterEntite(233, QStringLiteral("&eacute;"));
        // U+1D538 takes two UTF-16 units (D835 DD38), so this name is only found when the pair is
        // looked up as one code point.
        AjouterEntite(0x1D538, QStringLiteral("&Aopf;"));
    }
};

} // namespace

TEST(EntitesSgml, EntiteDuCaractere)
{
    const TEntitesSgml sgml;
    const TEntitesXml xml;
    EXPECT_EQ(xml.EntiteDuCaractere(60), QStringLiteral("&lt;"));
    // Without a name in the table, the answer is the decimal reference.
    EXPECT_EQ(xml.EntiteDuCaractere(233), QStringLiteral("&#233;"));
    EXPECT_EQ(xml.EntiteDuCaractere(39), QStringLiteral("&apos;"));
    // The apostrophe has a name in the XML table but not in the SGML one, which falls back to its
    // number.
    EXPECT_EQ(sgml.EntiteDuCaractere(39), QStringLiteral("&#39;"));
    EXPECT_EQ(xml.EntiteDuCaractere(0x1F600), QStringLiteral("&#128512;"));
    // 0x10FFFF is the last Unicode code point; the decoding errors below start at the next one,
    // 1114112.
    EXPECT_EQ(xml.EntiteDuCaractere(0x10FFFF), QStringLiteral("&#1114111;"));

    // A later entry replaces the earlier one in both directions.
    TEntitesXml t;
    t.AjouterEntite(60, QStringLiteral("&inf;"));
    EXPECT_EQ(t.EntiteDuCaractere(60), QStringLiteral("&inf;"));
    EXPECT_EQ(t.RemplacerNomsEntitesParCodes(QStringLiteral("&inf;")), QStringLiteral("&#60;"));
}

TEST(EntitesSgml, NomsEtCodesDansLesDeuxSens)
{
    const TEntitesTest t;
    struct Cas
    {
        const char* noms;
        const char* codes;
    };
    // Rows are read in both directions, so a row may only hold references that have a name in the
    // table: a code without one could not come back as a name.
    const Cas cas[] = {
        {"a &lt; b &amp;&amp; c", "a &#60; b &#38;&#38; c"},
        {"&apos;x&quot;", "&#39;x&#34;"},
        {"sans entité", "sans entité"},
        {"", ""},
        {"&eacute;t&eacute;", "&#233;t&#233;"},
        {"&Aopf;", "&#120120;"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(t.RemplacerNomsEntitesParCodes(QString::fromUtf8(c.noms)), QString::fromUtf8(c.codes)) << c.noms;
        EXPECT_EQ(t.RemplacerCodesEntitesParNoms(QString::fromUtf8(c.codes)), QString::fromUtf8(c.noms)) << c.codes;
    }
    // References without a name stay as they are.
    EXPECT_EQ(t.RemplacerNomsEntitesParCodes(QStringLiteral("&#128512;&#65;")), QStringLiteral("&#128512;&#65;"));
    EXPECT_EQ(t.RemplacerCodesEntitesParNoms(QStringLiteral("&#128512;&#65;")), QStringLiteral("&#128512;&#65;"));
}

TEST(EntitesSgml, ErreursDeDecodage)
{
    const TEntitesXml t;
    struct Cas
    {
        const char* texte;
        const char* message;
    };
    // Positions count from 1 and point at the '&': in "a & b" it has index 2, hence position 3. In
    // "ok; &lt" the earlier ';' does not close the entity that starts after it. The number tests
    // cover one past U+10FFFF, a letter among the digits, no digit, a sign, and a value too large
    // for 64 bits.
    const Cas cas[] = {
        {"a & b", "Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3"},
        {"ok; &lt", "Une entité n'est pas terminée dans la chaîne 'ok; &lt' à la position 5"},
        {"x&nbsp;", "L'entité '&nbsp;' est inconnue"},
        {"&#1114112;", "L'entité '&#1114112;' est invalide, chaîne '&#1114112;', position 1"},
        {"ab&#12a;", "L'entité '&#12a;' est invalide, chaîne 'ab&#12a;', position 3"},
        {"&#;", "L'entité '&#;' est invalide, chaîne '&#;', position 1"},
        {"&#-5;", "L'entité '&#-5;' est invalide, chaîne '&#-5;', position 1"},
        {"&#99999999999999999999;", "L'entité '&#99999999999999999999;' est invalide, chaîne '&#99999999999999999999;', position 1"},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(Messagede([&] { t.RemplacerNomsEntitesParCodes(texte); }), QString::fromUtf8(c.message)) << c.texte;
        // Decoding to characters must report the same fault with the same words as the replacement
        // of names.
        EXPECT_EQ(Messagede([&] { RemplacerEntitesParCaracteres(texte, t, false); }), QString::fromUtf8(c.message)) << c.texte;
    }
    EXPECT_EQ(Messagede([&] { t.RemplacerCodesEntitesParNoms(QStringLiteral("&#60")); }),
              QStringLiteral("Une entité n'est pas terminée dans la chaîne '&#60' à la position 1"));
    // The hexadecimal form of a reference is refused; only decimal digits pass.
    EXPECT_EQ(Messagede([&] { t.RemplacerCodesEntitesParNoms(QStringLiteral("&#x3C;")); }),
              QStringLiteral("L'entité '&#x3C;' est invalide, chaîne '&#x3C;', position 1"));
}

TEST(EntitesSgml, DecodageDesTextes)
{
    const TEntitesXml t;
    const QString texte = QStringLiteral("&lt;b&gt; &#233;t&#233; &#65; &amp;");
    // With true, the references to é are decoded while &lt;, &gt;, &amp; and &#65; stay as
    // written, so markup characters remain escaped. With false they are decoded as well.
    EXPECT_EQ(RemplacerEntitesParCaracteres(texte, t, true), QString::fromUtf8("&lt;b&gt; été &#65; &amp;"));
    EXPECT_EQ(RemplacerEntitesParCaracteres(texte, t, false), QString::fromUtf8("<b> été A &"));
    // Whole code points, and surrogate pairs written by older versions.
    EXPECT_EQ(RemplacerEntitesParCaracteres(QStringLiteral("x&#128512;y"), t, false), QString::fromUtf8("x\xF0\x9F\x98\x80y"));
    // 55357 is D83D and 56832 is DE00: 0x10000 + 0x3D * 0x400 + 0x200 gives 0x1F600, the same
    // character as 128512 above.
    EXPECT_EQ(RemplacerEntitesParCaracteres(QStringLiteral("&#55357;&#56832;"), t, false), QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(RemplacerEntitesParCaracteres(QStringLiteral("&#1114111;"), t, true), QString::fromUcs4(U"\U0010FFFF", 1));
    EXPECT_EQ(RemplacerEntitesParCaracteres(QString(), t, true), QString());
}

TEST(EntitesSgml, AllerRetourParLEncodage)
{
    const TEntitesTest table;
    const QString textes[] = {
        QString::fromUtf8("Prix : 5 € — « été »"),
        QString::fromUtf8("émoji \xF0\x9F\x98\x80 et \xF0\x9D\x94\xB8 hors du plan de base"),
        QString::fromUtf8("中文 & <balise>"),
    };
    for (const QString& t : textes) {
        // Escaping comes first. In the other order, the '&' of a new reference such as &eacute;
        // would itself be escaped to &amp;eacute; and one decoding would not bring the text back.
        const QString echappe = EchapperCaracteresXML(t, true);
        const QString ascii = RemplacerCaracteresNonEncodables(echappe, TEncodage::ASCII(), table);
        // None of the texts holds a '?', so one found here would be a substitute for a lost
        // character.
        EXPECT_FALSE(ascii.contains(QLatin1Char('?'))) << ascii.toStdString();
        for (QChar c : ascii)
            EXPECT_LT(c.unicode(), 128);
        EXPECT_EQ(RemplacerEntitesParCaracteres(ascii, table, false), t);
    }
    // One reference per character outside the basic plane, never two surrogate halves.
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("a\xF0\x9F\x98\x80" "b\xF0\x9D\x94\xB8"), TEncodage::ASCII(), table),
              QStringLiteral("a&#128512;b&Aopf;"));
}

TEST(EntitesSgml, CaracteresNonEncodables)
{
    const TEntitesXml xml;
    const TEntitesTest table;
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("5 €"), TEncodage::ASCII(), xml), QStringLiteral("5 &#8364;"));
    // The table decides the form: é has a name here, while the euro sign, without one, gets its
    // number.
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("5 € été"), TEncodage::ASCII(), table),
              QStringLiteral("5 &#8364; &eacute;t&eacute;"));
    // Windows-1252 carries the euro sign and é, not the ideogram.
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("€é中"), TEncodage::ANSI(), xml), QString::fromUtf8("€é&#20013;"));
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("€é中"), TEncodage::UTF8(), xml), QString::fromUtf8("€é中"));
    // A '?' already in the text is kept.
    EXPECT_EQ(RemplacerCaracteresNonEncodables(QString::fromUtf8("?é?"), TEncodage::ASCII(), xml), QStringLiteral("?&#233;?"));
}

TEST(EntitesSgml, EchappementEtSautsDeLigne)
{
    EXPECT_EQ(EchapperCaracteresXML(QStringLiteral("a<b>&\"c\""), false), QStringLiteral("a&lt;b&gt;&amp;\"c\""));
    EXPECT_EQ(EchapperCaracteresXML(QStringLiteral("a<b>&\"c\""), true), QStringLiteral("a&lt;b&gt;&amp;&quot;c&quot;"));
    // An '&' is escaped even when it already starts a reference, so escaping a text twice changes
    // it twice.
    EXPECT_EQ(EchapperCaracteresXML(QStringLiteral("&lt;"), false), QStringLiteral("&amp;lt;"));
    // Only the pair CR LF receives a <br>, placed before it; the lone LF after b stays as it is.
    EXPECT_EQ(SautsDeLigneEnHtml(QStringLiteral("a\r\nb\nc\r\n")), QStringLiteral("a<br>\r\nb\nc<br>\r\n"));
}
