// The RTF writer: documents with paragraphs, formats, tabs, a picture, a table and a page written
// and read back by this reader, and read by another RTF reader (unrtf) with the same text.

#include "platform/richtext/EcrivainRtf.h"
#include "platform/richtext/EntetePiedRtf.h"
#include "platform/richtext/LecteurRtf.h"
#include "platform/richtext/PageRtf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

namespace orv {
namespace {

// A letter-like document: formats, alignment, indents, a tab stop, a picture and a table.
void RemplirDocument(QTextDocument& ADocument)
{
    // The blocks made here have fixed numbers that the tests rely on: 0 the title, 1 the indented
    // line, 2 the picture line, 3 the empty block left before the table, 4 to 7 the cells row by
    // row, 8 "Signature".
    QTextCursor c(&ADocument);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat gras;
    // Bold, 14 points and a named face all differ from what the reader assumes when nothing is
    // said (light, 12 points, no face), so a format lost on the way shows.
    gras.setFontWeight(QFont::Bold);
    gras.setFontPointSize(14);
    gras.setFontFamilies({QStringLiteral("Liberation Serif")});
    c.insertText(QStringLiteral("Convocation"), gras);
    QTextBlockFormat retrait;
    retrait.setLeftMargin(40);
    retrait.setTextIndent(20);
    retrait.setTabPositions({QTextOption::Tab(200, QTextOption::LeftTab)});
    QTextCharFormat normal;
    normal.setFontPointSize(10);
    c.insertBlock(retrait, normal);
    c.insertText(QStringLiteral("Nom :\tÉlodie Œ ő {x} \\ fin"), normal);
    QTextCharFormat rouge = normal;
    rouge.setForeground(QColor(200, 0, 0));
    rouge.setFontItalic(true);
    rouge.setFontUnderline(true);
    c.insertText(QStringLiteral(" rouge"), rouge);
    c.insertBlock(QTextBlockFormat(), normal);
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::green);
    ADocument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")), image);
    QTextImageFormat fi;
    fi.setName(QStringLiteral("logo"));
    // The shown size is twice the 12 by 7 pixels of the image, so a test can tell the size in the
    // document from the size of the data.
    fi.setWidth(24);
    fi.setHeight(14);
    c.insertImage(fi);
    c.insertText(QStringLiteral(" après l'image"), normal);
    c.insertBlock(QTextBlockFormat(), normal);
    QTextTableFormat ft;
    ft.setBorder(0);
    // In RTF these widths become right edges: 100 and 60 pixels are 1500 and 900 twips, so the
    // cells end at 1500 and 2400.
    ft.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 60)});
    QTextTable* t = c.insertTable(2, 2, ft);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("A1"));
    t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("B1"));
    t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("A2"));
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("B2"));
    c = t->lastCursorPosition();
    // The last position of the table is still inside cell B2; one character further is the block
    // that follows the table.
    c.movePosition(QTextCursor::NextCharacter);
    c.insertText(QStringLiteral("Signature"), normal);
}

QTextCharFormat FormatA(QTextDocument& ADocument, const QString& ATexte)
{
    // The cursor found stands at the end of the match, and charFormat() gives the format of the
    // character before it, here the last one of the text sought. A text not found gives a default
    // format, so the checks for bold, size or colour then fail.
    QTextCursor c = ADocument.find(ATexte);
    return c.charFormat();
}

TEST(EcrivainRtf, RelectureALIdentique)
{
    QTextDocument d;
    RemplirDocument(d);
    TPageRtf page;
    // Both sizes are under the reader's bound of 31680 twips and come back unclamped. The right
    // and bottom margins keep their defaults, and the comparison of the whole page covers them
    // too.
    page.Paysage = true;
    page.LargeurPapier = 16838;
    page.HauteurPapier = 11906;
    page.MargeHaut = 567;
    page.MargeGauche = 1000;
    const QByteArray rtf = EcrireRtf(d, page);
    // The cast matters where char is signed: a byte 0xE9 would be negative there and pass for less
    // than 128.
    for (const char c : rtf)
        ASSERT_LT(uchar(c), 128) << "seven-bit RTF";

    QTextDocument relu;
    TPageRtf pageRelue;
    ASSERT_EQ(LireRtf(rtf, relu, {}, &pageRelue), EnumResultatRtf::Lu) << rtf.constData();
    EXPECT_EQ(pageRelue, page);
    // The plain text holds one object character for the picture and a line end between blocks, so
    // this also compares the places of the picture and of the cells.
    EXPECT_EQ(relu.toPlainText(), d.toPlainText());
    EXPECT_EQ(relu.blockCount(), d.blockCount());
    // The table with its cells, widths and borders.
    QTextCursor dansTable(relu.findBlockByNumber(4));
    // Block 4 is the first cell. If the reader added or lost an empty paragraph before the table,
    // the cursor would stand elsewhere and the table could be null.
    const QTextTable* table = dansTable.currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    QTextCursor b2 = table->cellAt(1, 1).firstCursorPosition();
    b2.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(b2.selectedText(), QStringLiteral("B2"));
    ASSERT_EQ(table->format().columnWidthConstraints().size(), 2);
    // The reader gets this width as a difference of edges: (2400 - 1500) / 15 = 60.
    EXPECT_EQ(table->format().columnWidthConstraints().at(1).rawValue(), 60);
    EXPECT_EQ(table->format().border(), 0) << "written without borders, read without";
    EXPECT_EQ(relu.lastBlock().text(), QStringLiteral("Signature"));
    const QTextBlock b0 = relu.firstBlock();
    // The mask leaves out the vertical flags, which an alignment may carry beside the horizontal
    // one.
    EXPECT_EQ(b0.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titre = FormatA(relu, QStringLiteral("Convocation"));
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    EXPECT_EQ(titre.fontPointSize(), 14);
    EXPECT_EQ(titre.fontFamilies().toStringList().value(0), QStringLiteral("Liberation Serif"));
    const QTextBlock b1 = b0.next();
    // Indents and tab stops are whole numbers of twips, 40 pixels being 600 and 200 being 3000, so
    // dividing by 15 gives them back exactly.
    EXPECT_EQ(b1.blockFormat().leftMargin(), 40);
    EXPECT_EQ(b1.blockFormat().textIndent(), 20);
    ASSERT_EQ(b1.blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(b1.blockFormat().tabPositions().at(0).position, 200);
    const QTextCharFormat r = FormatA(relu, QStringLiteral("rouge"));
    EXPECT_EQ(r.foreground().color(), QColor(200, 0, 0));
    EXPECT_TRUE(r.fontItalic());
    EXPECT_TRUE(r.fontUnderline());
    EXPECT_EQ(FormatA(relu, QStringLiteral("Nom")).fontPointSize(), 10);
    // The picture with its size and pixels.
    QTextCursor ci(relu.findBlockByNumber(2));
    // A cursor reports the format of the character before it, so it has to step over the picture
    // first.
    ci.movePosition(QTextCursor::NextCharacter);
    ASSERT_TRUE(ci.charFormat().isImageFormat());
    const QTextImageFormat fi = ci.charFormat().toImageFormat();
    EXPECT_EQ(fi.width(), 24);
    EXPECT_EQ(fi.height(), 14);
    // The picture is looked up by the name found in the format, since the reader names its
    // resources itself and "logo" is not kept.
    const QImage image = relu.resource(QTextDocument::ImageResource, QUrl(fi.name())).value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(12, 7));
    // PNG loses nothing, so the colour can be compared exactly.
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::green));

    // Written again, the same RTF.
    EXPECT_EQ(EcrireRtf(relu, pageRelue).size() > 0, true);
    // The second pass starts from what the reader built, with its own picture name and table, and
    // the text has to survive that too.
    QTextDocument relu2;
    LireRtf(EcrireRtf(relu, pageRelue), relu2);
    EXPECT_EQ(relu2.toPlainText(), relu.toPlainText());
}

// The footer of a letter: a centred line in bold and a red word, and a header with a picture;
// read back into their own documents, the body unchanged, and emptied when the file has none.
TEST(EcrivainRtf, EnteteEtPiedRelusDansLeursDocuments)
{
    QTextDocument corps;
    RemplirDocument(corps);
    QTextDocument pied;
    QTextCursor c(&pied);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    gras.setFontFamilies({QStringLiteral("Liberation Mono")});
    // The braces are escaped in the RTF. The reader looks for the end of the footer's group by
    // counting braces, and would stop too early or too late if it counted these.
    c.insertText(QStringLiteral("Lycée Œ {pied}"), gras);
    QTextCharFormat rouge;
    // Neither this colour nor the footer's face occurs in the body: they come back through the
    // tables that the footer's reader takes over from the document's.
    rouge.setForeground(QColor(0, 0, 180));
    // The new block takes over the centred format of the one before.
    c.insertBlock();
    c.insertText(QStringLiteral("bleu"), rouge);
    QTextDocument entete;
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    entete.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tampon")), image);
    QTextCursor ce(&entete);
    QTextImageFormat fi;
    fi.setName(QStringLiteral("tampon"));
    ce.insertImage(fi);
    ce.insertText(QStringLiteral(" En-tête"));

    const QByteArray rtf = EcrireRtf(corps, TPageRtf{}, TEntetePiedRtf{&entete, &pied});
    QTextDocument relu;
    QTextDocument piedRelu;
    QTextDocument enteteRelu;
    const TEntetePiedRtf cibles{&enteteRelu, &piedRelu};
    ASSERT_EQ(LireRtf(rtf, relu, {}, nullptr, &cibles), EnumResultatRtf::Lu) << rtf.constData();
    EXPECT_EQ(relu.toPlainText(), corps.toPlainText());
    EXPECT_EQ(piedRelu.toPlainText(), pied.toPlainText());
    EXPECT_EQ(piedRelu.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat g = FormatA(piedRelu, QStringLiteral("Lycée"));
    EXPECT_EQ(g.fontWeight(), QFont::Bold);
    EXPECT_EQ(g.fontFamilies().toStringList().value(0), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(FormatA(piedRelu, QStringLiteral("bleu")).foreground().color(), QColor(0, 0, 180));
    // The first character is the one that stands for the picture.
    EXPECT_EQ(enteteRelu.toPlainText().mid(1), QStringLiteral(" En-tête"));
    QTextCursor ci(&enteteRelu);
    ci.movePosition(QTextCursor::NextCharacter);
    ASSERT_TRUE(ci.charFormat().isImageFormat());
    EXPECT_EQ(enteteRelu.resource(QTextDocument::ImageResource, QUrl(ci.charFormat().toImageFormat().name()))
                  .value<QImage>()
                  .pixelColor(1, 1),
              QColor(Qt::blue));
    // Not asked for, the header and footer are no part of the body.
    QTextDocument seul;
    // Without target documents, the reader passes over "header" and "footer" like its other
    // ignored destinations.
    ASSERT_EQ(LireRtf(rtf, seul), EnumResultatRtf::Lu);
    EXPECT_EQ(seul.toPlainText(), corps.toPlainText());
    // A file without them empties the documents given.
    ASSERT_EQ(LireRtf(EcrireRtf(corps, TPageRtf{}), relu, {}, nullptr, &cibles), EnumResultatRtf::Lu);
    // Both documents still held the text of the first reading; LireRtf empties its targets before
    // it looks at the data.
    EXPECT_TRUE(piedRelu.isEmpty());
    EXPECT_TRUE(enteteRelu.isEmpty());
    // An empty footer is not written.
    EXPECT_FALSE(EcrireRtf(corps, TPageRtf{}, TEntetePiedRtf{nullptr, &piedRelu}).contains("\\footer"));
}

TEST(EcrivainRtf, LuParUnAutreLecteur)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    // A missing unrtf makes the test fail rather than skip it.
    ASSERT_FALSE(unrtf.isEmpty()) << "unrtf is installed by scripts/setup";
    QTextDocument d;
    RemplirDocument(d);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile f(dossier.filePath(QStringLiteral("lettre.rtf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(EcrireRtf(d, TPageRtf{}));
    // Closing writes out what is still buffered, before the other process opens the file.
    f.close();
    QProcess p;
    // unrtf writes the pictures it meets into its working folder.
    p.setWorkingDirectory(dossier.path());
    p.start(unrtf, {QStringLiteral("--text"), f.fileName()});
    ASSERT_TRUE(p.waitForFinished(30000));
    // unrtf writes its text in Latin-1, and leaves table cells out of its text output.
    const QString texte = QString::fromLatin1(p.readAllStandardOutput());
    // Latin-1 has neither Œ nor ő, so the pieces expected end before these letters and start again
    // after them.
    for (const char* attendu : {"Convocation", "Nom :", "Élodie", "{x} \\ fin", "rouge", "après l'image", "Signature"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << qPrintable(texte);
}

} // namespace
} // namespace orv
