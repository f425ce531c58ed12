/*
 * Feeds short RTF strings to LireRtf and compares the way the reading ended, the plain text, the
 * character formats and the tables with what is expected. Most tests walk a table of cases,
 * building a fresh QTextDocument for each one and printing the RTF of a case that fails. The
 * limits are tested with small values, so that a few groups or rows are enough to reach them.
 * FormatA turns an index in the plain text into the format of that character.
 */
#include "platform/richtext/EntetePiedRtf.h"
#include "platform/richtext/LecteurRtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>

namespace orv {
namespace {

// The format of the character at a position of the document's plain text.
QTextCharFormat FormatA(QTextDocument& ADocument, int APosition)
{
    QTextCursor c(&ADocument);
    // A cursor reports the format of the character before it, so the character at index 0 is asked
    // for from position 1.
    c.setPosition(APosition + 1);
    return c.charFormat();
}

// The cases cover paragraphs, destinations that leave no text, escaped characters and fields, of
// which only the result is shown.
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
    // Each letter of the text stands for one format, so the index passed to FormatA below is its
    // place in "NGISnTCgn". The colour table starts with an empty entry, which takes index 0 and
    // makes \cf1 the blue.
    ASSERT_EQ(LireRtf(QByteArray(R"({\rtf1{\colortbl;\red0\green128\blue255;}N{\b G}{\i I}{\ul S\ulnone n}{\fs40 T}{\cf1 C}\b g\b0 n})"), d),
              EnumResultatRtf::Lu);
    ASSERT_EQ(d.toPlainText(), QStringLiteral("NGISnTCgn"));
    EXPECT_EQ(FormatA(d, 0).fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatA(d, 1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatA(d, 2).fontItalic());
    EXPECT_FALSE(FormatA(d, 3).fontItalic()); // the group closed
    EXPECT_TRUE(FormatA(d, 3).fontUnderline());
    EXPECT_FALSE(FormatA(d, 4).fontUnderline());
    // \fs counts half-points: 40 gives 20 points. The next letter is back at 12 because the size
    // ended with its group.
    EXPECT_DOUBLE_EQ(FormatA(d, 5).fontPointSize(), 20.0);
    EXPECT_DOUBLE_EQ(FormatA(d, 6).fontPointSize(), 12.0);
    EXPECT_EQ(FormatA(d, 6).foreground().color(), QColor(0, 128, 255));
    EXPECT_EQ(FormatA(d, 7).fontWeight(), QFont::Bold);
    // \b0 turns bold off inside the same group, without a closing brace.
    EXPECT_EQ(FormatA(d, 8).fontWeight(), QFont::Normal);
}

// Each case pairs a fault with the ending it must report and the text that must survive it.
TEST(LecteurRtf, EntreesMalFormees)
{
    struct TCas
    {
        QByteArray Rtf;
        EnumResultatRtf Resultat;
        QString Texte;
    };
    // A hundred thousand open groups go far beyond the default limit of 100. The "a" before them
    // is kept and the "b" after them is dropped.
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
        // The old text shows that reading replaces the content, even when the data is refused as
        // PasDeRtf and the document must end up empty.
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
    // With a limit of 2, three nested braces still pass and a fourth is too deep. The same
    // document serves both calls, so the final "ab" comes from the second one, without its "c".
    EXPECT_EQ(LireRtf("{\\rtf1 {a{b}}}", d, limites), EnumResultatRtf::Lu);
    EXPECT_EQ(LireRtf("{\\rtf1 {a{b{c}}}}", d, limites), EnumResultatRtf::TropProfond);
    EXPECT_EQ(d.toPlainText(), QStringLiteral("ab"));
}

// A footer is read within the document's limits: its groups count with those around it, and a
// footer that never closes ends the reading as a truncated file.
TEST(LecteurRtf, PiedDansLesLimitesDuDocument)
{
    TLimitesLecteurRtf limites;
    limites.ProfondeurMax = 4;
    QTextDocument d;
    QTextDocument pied;
    // Only the footer has a target here; the header pointer is null.
    const TEntetePiedRtf cibles{nullptr, &pied};
    EXPECT_EQ(LireRtf("{\\rtf1 {\\footer {\\b a}}corps}", d, limites, nullptr, &cibles), EnumResultatRtf::Lu);
    EXPECT_EQ(pied.toPlainText(), QStringLiteral("a"));
    EXPECT_EQ(d.toPlainText(), QStringLiteral("corps"));
    // The footer sits two groups deep and holds three more, so its own nesting is small but the
    // sum goes over the limit of 4.
    EXPECT_EQ(LireRtf("{\\rtf1 {{\\footer {{{x}}}}}}", d, limites, nullptr, &cibles), EnumResultatRtf::TropProfond);
    // The escaped brace is text and does not close the footer, so both the footer and the group
    // inside it are still open at the end of the data.
    EXPECT_EQ(LireRtf("{\\rtf1 avant{\\footer pied \\} {sans fin", d, limites, nullptr, &cibles), EnumResultatRtf::Tronque);
    EXPECT_EQ(d.toPlainText(), QStringLiteral("avant"));
    EXPECT_EQ(pied.toPlainText(), QStringLiteral("pied } sans fin"));
}

TEST(LecteurRtf, TablesEtLeursLimites)
{
    // A row with 100 cell edges, more than the 64 columns allowed by default; the expected table
    // has 64.
    QByteArray large = "{\\rtf1\\trowd";
    for (int i = 1; i <= 100; ++i)
        large += "\\cellx" + QByteArray::number(i * 100);
    large += " a\\cell b\\cell\\row fin}";
    struct TCas
    {
        QByteArray Rtf;
        int Lignes, Colonnes;
        QString Texte;
    };
    // Zero rows means that no table may appear. A null text, as for the wide row, means that the
    // text is not compared.
    const TCas cas[] = {
        // Outside a row: a tab and a paragraph. (A text document keeps an empty paragraph before a
        // table that starts it.)
        {"{\\rtf1 a\\cell b\\row c}", 0, 0, QStringLiteral("a\tb\nc")},
        {"{\\rtf1\\trowd\\cellx1000\\cellx3000 A1\\cell B1\\cell\\row\\trowd\\cellx1000\\cellx3000 A2\\cell B2\\cell\\row apres}",
         2, 2, QStringLiteral("\nA1\nB1\nA2\nB2\napres")},
        // More cells than edges: the last cell takes the rest; a row without \cellx has one cell.
        {"{\\rtf1\\trowd\\cellx1000 x\\cell y\\cell z\\row}", 1, 1, QStringLiteral("\nxyz\n")},
        {"{\\rtf1\\trowd seul\\row}", 1, 1, QStringLiteral("\nseul\n")},
        {large, 1, 64, QString()},
        // Cut inside a row.
        {"{\\rtf1\\trowd\\cellx1000 ouvert", 1, 1, QStringLiteral("\nouvert\n")},
    };
    for (const TCas& c : cas) {
        QTextDocument d;
        // The ending is not checked, since one case stops inside a row and could not be read to
        // its end.
        LireRtf(c.Rtf, d);
        const QTextTable* t = nullptr;
        // The table is not in the first block, so the blocks are walked until one lies inside a
        // table.
        for (QTextBlock b = d.begin(); b.isValid() && !t; b = b.next())
            t = QTextCursor(b).currentTable();
        if (c.Lignes == 0) {
            EXPECT_EQ(t, nullptr) << c.Rtf.constData();
        } else {
            ASSERT_NE(t, nullptr) << c.Rtf.left(60).constData();
            EXPECT_EQ(t->rows(), c.Lignes) << c.Rtf.left(60).constData();
            EXPECT_EQ(t->columns(), c.Colonnes) << c.Rtf.left(60).constData();
        }
        if (!c.Texte.isNull()) {
            EXPECT_EQ(d.toPlainText(), c.Texte) << c.Rtf.left(60).constData();
        }
    }
    // Beyond the table rows a document may have, rows come as paragraphs of tab-separated cells.
    TLimitesLecteurRtf limites;
    // Of the four rows written below, a0 and a1 fill the table and a2 and a3 must come out as
    // paragraphs.
    limites.LignesTableMax = 2;
    QByteArray lignes = "{\\rtf1";
    for (int i = 0; i < 4; ++i)
        lignes += "\\trowd\\cellx1000\\cellx2000 a" + QByteArray::number(i) + "\\cell b\\cell\\row";
    lignes += "}";
    QTextDocument d;
    LireRtf(lignes, d, limites);
    // The first block is the empty paragraph kept before a table, so the table is looked for from
    // the second one.
    const QTextTable* t = QTextCursor(d.firstBlock().next()).currentTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_TRUE(d.toPlainText().endsWith(QStringLiteral("a2\tb\t\na3\tb\t\n"))) << qPrintable(d.toPlainText());
}

} // namespace
} // namespace orv
