#include "platform/richtext/LecteurRtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace orv {
namespace {

// The format of the character at a position of the document's plain text.
QTextCharFormat FormatA(QTextDocument& ADocument, int APosition)
{
    QTextCursor c(&ADocument);
    c.setPosition(APosition + 1);
    return c.charFormat();
}

TEST(LecteurRtf, TexteEtParagraphes)
{
    struct TCas
    {
        const char* Rtf;
        const char* Texte;
    };
    const TCas cas[] = {
        {R"({\rtf1\ansi Bonjour})", "Bonjour"},
        {R"({\rtf1\ansi Un\par Deux\par Trois})", "Un\nDeux\nTrois"},
        {R"({\rtf1 {\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}Texte})", "Texte"},
        {R"({\rtf1 {\*\generator Riched20;}{\*\inconnu a}vu})", "vu"},
        {R"({\rtf1 caf\'e9 \u8364? \{x\}\\})", "caf\u00e9 \u20ac {x}\\"},
        {"{\\rtf1 a\r\nb\\\nc}", "ab\nc"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt lien}}})", "lien"},
        {R"({\rtf1\uc2 \u233\'e9\'e9 x})", "\u00e9 x"},
    };
    for (const TCas& c : cas) {
        QTextDocument d;
        EXPECT_EQ(LireRtf(QByteArray(c.Rtf), d), EnumResultatRtf::Lu) << c.Rtf;
        EXPECT_EQ(d.toPlainText(), QString::fromUtf8(c.Texte)) << c.Rtf;
    }
}

TEST(LecteurRtf, FormatsDesCaracteres)
{
    QTextDocument d;
    ASSERT_EQ(LireRtf(QByteArray(R"({\rtf1{\colortbl;\red0\green128\blue255;}N{\b G}{\i I}{\ul S\ulnone n}{\fs40 T}{\cf1 C}\b g\b0 n})"), d),
              EnumResultatRtf::Lu);
    ASSERT_EQ(d.toPlainText(), QStringLiteral("NGISnTCgn"));
    EXPECT_EQ(FormatA(d, 0).fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatA(d, 1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatA(d, 2).fontItalic());
    EXPECT_FALSE(FormatA(d, 3).fontItalic()); // the group closed
    EXPECT_TRUE(FormatA(d, 3).fontUnderline());
    EXPECT_FALSE(FormatA(d, 4).fontUnderline());
    EXPECT_DOUBLE_EQ(FormatA(d, 5).fontPointSize(), 20.0);
    EXPECT_DOUBLE_EQ(FormatA(d, 6).fontPointSize(), 12.0);
    EXPECT_EQ(FormatA(d, 6).foreground().color(), QColor(0, 128, 255));
    EXPECT_EQ(FormatA(d, 7).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatA(d, 8).fontWeight(), QFont::Normal);
}

TEST(LecteurRtf, EntreesMalFormees)
{
    struct TCas
    {
        QByteArray Rtf;
        EnumResultatRtf Resultat;
        QString Texte;
    };
    const QByteArray profond = "{\\rtf1 a" + QByteArray(100000, '{') + "b";
    const TCas cas[] = {
        {"Bonjour", EnumResultatRtf::PasDeRtf, {}},
        {"", EnumResultatRtf::PasDeRtf, {}},
        {"{\\rtf1 ouvert {\\b gras", EnumResultatRtf::Tronque, QStringLiteral("ouvert gras")},
        {"{\\rtf1 fin\\", EnumResultatRtf::Tronque, QStringLiteral("fin")},
        {"{\\rtf1 x\\'", EnumResultatRtf::Tronque, QStringLiteral("x")},
        {"{\\rtf1 \\fs99999999999999999999 grand}", EnumResultatRtf::Lu, QStringLiteral("grand")},
        {"{\\rtf1 \\cf77 hors table}", EnumResultatRtf::Lu, QStringLiteral("hors table")},
        {"{\\rtf1 \\u-1 \\u99999999 ?}", EnumResultatRtf::Lu, QStringLiteral("\uffff")},
        {"{\\rtf1 \\" + QByteArray(5000, 'a') + " mot}", EnumResultatRtf::Lu, QStringLiteral("mot")},
        {"{\\rtf1 a}}}} suite", EnumResultatRtf::Lu, QStringLiteral("a")},
        {profond, EnumResultatRtf::TropProfond, QStringLiteral("a")},
    };
    for (const TCas& c : cas) {
        QTextDocument d;
        d.setPlainText(QStringLiteral("ancien"));
        EXPECT_EQ(LireRtf(c.Rtf, d), c.Resultat) << c.Rtf.left(40).constData();
        EXPECT_EQ(d.toPlainText(), c.Texte) << c.Rtf.left(40).constData();
    }
}

TEST(LecteurRtf, LimitesReglables)
{
    TLimitesLecteurRtf limites;
    limites.ProfondeurMax = 2;
    QTextDocument d;
    EXPECT_EQ(LireRtf("{\\rtf1 {a{b}}}", d, limites), EnumResultatRtf::Lu);
    EXPECT_EQ(LireRtf("{\\rtf1 {a{b{c}}}}", d, limites), EnumResultatRtf::TropProfond);
    EXPECT_EQ(d.toPlainText(), QStringLiteral("ab"));
}

} // namespace
} // namespace orv
