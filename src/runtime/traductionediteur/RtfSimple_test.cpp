/*
 * Checks which texts count as simple RTF and that the writer and LireRtf agree. The first test
 * goes through a table of texts with the expected answers; the second builds a document, writes
 * it, reads it into another document and compares text, formats and bytes.
 */
#include "runtime/traductionediteur/RtfSimple.h"

#include "platform/richtext/LecteurRtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(RtfSimple, FormesReconnues)
{
    // The refused texts show, in turn, a missing \rtf1 header, a font table, a "\*" destination, a
    // field, a missing closing brace, an extra one, and a control symbol (\~) outside the accepted
    // forms.
    const struct
    {
        const char* Rtf;
        bool Simple;
    } cas[] = {
        {"", true},
        {"{\\rtf1 Les messages {\\b Information}.\\par Le bouton {\\i Fermer}.}", true},
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\colortbl ;\\red255\\green0\\blue0;}{\\cf1\\fs28\\ul rouge}\\par "
         "caf\\'e9 \\u8364? \\{\\}\\\\}",
         true},
        {"Pas du RTF", false},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 texte}", false},
        {"{\\rtf1{\\*\\generator Wp;}texte}", false},
        {"{\\rtf1 {\\field{\\fldinst HYPERLINK}}}", false},
        {"{\\rtf1 non ferm\\'e9", false},
        {"{\\rtf1 trop}}", false},
        {"{\\rtf1 \\~ espace}", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstRtfSimple(QByteArray(c.Rtf)), c.Simple) << c.Rtf;
}

// What the writer writes, the reader of the editor reads back the same, and it stays simple.
TEST(RtfSimple, EcritureRelue)
{
    QTextDocument document;
    QTextCursor curseur(&document);
    QTextCharFormat normal;
    normal.setFontPointSize(10);
    curseur.insertText(QStringLiteral("Début "), normal);
    QTextCharFormat gras = normal;
    gras.setFontWeight(QFont::Bold);
    gras.setForeground(QColor(200, 10, 20));
    // Braces and the backslash are RTF's own syntax, so they have to be escaped to come back as
    // text.
    curseur.insertText(QStringLiteral("{gras} \\ rouge"), gras);
    curseur.insertBlock();
    QTextCharFormat autre;
    autre.setFontPointSize(14);
    autre.setFontItalic(true);
    autre.setFontUnderline(true);
    curseur.insertText(QStringLiteral("Deuxième €uro ∑"), autre);

    const QByteArray rtf = EcrireRtfSimple(document);
    EXPECT_TRUE(EstRtfSimple(rtf)) << rtf.constData();
    QTextDocument relu;
    ASSERT_EQ(LireRtf(rtf, relu), EnumResultatRtf::Lu);
    EXPECT_EQ(relu.toPlainText(), document.toPlainText());
    ASSERT_EQ(relu.blockCount(), 2);
    const auto format = [](const QTextDocument& ADocument, int ABloc, int APosition) {
        QTextCursor c(ADocument.findBlockByNumber(ABloc));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, APosition);
        return c.charFormat();
    };
    // charFormat gives the format of the character before the cursor: "Début " takes positions 0
    // to 5, so 8 lands just after the g of gras, and 3 after a plain letter.
    const QTextCharFormat g = format(relu, 0, 8);
    EXPECT_GE(g.fontWeight(), QFont::Bold);
    EXPECT_EQ(g.foreground().color(), QColor(200, 10, 20));
    EXPECT_EQ(format(relu, 0, 3).fontWeight(), QFont::Normal);
    EXPECT_EQ(format(relu, 0, 3).fontPointSize(), 10);
    const QTextCharFormat i = format(relu, 1, 3);
    EXPECT_TRUE(i.fontItalic());
    EXPECT_TRUE(i.fontUnderline());
    EXPECT_EQ(i.fontPointSize(), 14);
    // Written again, the same bytes.
    EXPECT_EQ(EcrireRtfSimple(relu), rtf);
}

} // namespace
} // namespace orv
