/*
 * Turns a text document into RTF bytes. Frames are walked down to paragraphs and fragments, and
 * their text gathers in FCorps while the fonts and colours met are numbered in two lists. The
 * file's head is written last, though it comes first in the result, because it must list those
 * fonts and colours. Header and footer pass through the same walk with the body set aside.
 */
#include "platform/richtext/EcrivainRtf.h"

#include "platform/richtext/EntetePiedRtf.h"
#include "platform/richtext/PageRtf.h"
#include "platform/rtl/Cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <utility>

namespace orv {

namespace {

// Lengths of a text document are pixels of a 96-dpi screen: 15 twips each.
int32_t Twips(double APixels)
{
    // Rounds to the nearest twip, halves away from zero: 10.5 pixels give 157.5, hence 158.
    return int32_t(std::lround(APixels * 15.0));
}

// Serves for one document only: the body, fonts and colours pile up and are not reset.
class TEcrivain
{
public:
    // Arial takes index 0, which the head names as the default font and which a fragment without a
    // family uses.
    explicit TEcrivain(const QTextDocument& ADocument) : FDocument(&ADocument) { FPolices << QStringLiteral("Arial"); }

    QByteArray Ecrire(const TPageRtf& APage, const TEntetePiedRtf& AEntetePied)
    {
        // The header and footer first: their fonts and colours join the document's tables.
        const QByteArray entete = EcrireAnnexe(AEntetePied.Entete, "header");
        const QByteArray pied = EcrireAnnexe(AEntetePied.Pied, "footer");
        EcrireFrame(*FDocument->rootFrame());
        QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < FPolices.size(); ++i) {
            r += "{\\f" + QByteArray::number(i) + "\\fnil ";
            // A family name is escaped like any text, since a brace in it would upset the groups.
            EcrireTexte(r, FPolices.at(i));
            r += ";}";
        }
        // The lone ";" is entry 0, the automatic colour, so the document's own colours start at 1.
        r += "}{\\colortbl;";
        for (const QColor& c : FCouleurs)
            r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                 QByteArray::number(c.blue()) + ';';
        r += "}\n\\paperw" + QByteArray::number(APage.LargeurPapier) + "\\paperh" +
             QByteArray::number(APage.HauteurPapier) + "\\margl" + QByteArray::number(APage.MargeGauche) + "\\margr" +
             QByteArray::number(APage.MargeDroite) + "\\margt" + QByteArray::number(APage.MargeHaut) + "\\margb" +
             QByteArray::number(APage.MargeBas);
        if (APage.Paysage)
            r += "\\landscape";
        r += '\n';
        r += entete;
        r += pied;
        r += FCorps;
        r += "}\n";
        return r;
    }

private:
    // "{\header ...}" or "{\footer ...}" of a document that is given and not empty.
    QByteArray EcrireAnnexe(const QTextDocument* AAnnexe, const char* AMot)
    {
        if (!AAnnexe || AAnnexe->isEmpty())
            return {};
        const QTextDocument* document = FDocument;
        QByteArray corps;
        // Sets the body aside and starts from an empty one; the second swap puts it back and
        // leaves the annex text in corps.
        std::swap(corps, FCorps);
        // Default font and images are looked up in FDocument, so it must be the annex during its
        // own walk.
        FDocument = AAnnexe;
        EcrireFrame(*AAnnexe->rootFrame());
        FDocument = document;
        std::swap(corps, FCorps);
        return "{\\" + QByteArray(AMot) + '\n' + corps + "}\n";
    }

    void EcrireFrame(const QTextFrame& AFrame)
    {
        for (QTextFrame::iterator it = AFrame.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* enfant = it.currentFrame()) {
                // A QTextTable is also a QTextFrame, so it has to be recognised before the general
                // case.
                if (const auto* table = qobject_cast<const QTextTable*>(enfant))
                    EcrireTable(*table);
                else
                    EcrireFrame(*enfant);
            } else {
                EcrireParagraphe(it.currentBlock(), false);
            }
        }
    }

    void EcrireTable(const QTextTable& ATable)
    {
        const QList<QTextLength> largeurs = ATable.format().columnWidthConstraints();
        const QByteArray bordures =
            ATable.format().border() > 0 ? QByteArray("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs")
                                         : QByteArray();
        for (int l = 0; l < ATable.rows(); ++l) {
            FCorps += "\\trowd\\trgaph70";
            int32_t x = 0;
            for (int c = 0; c < ATable.columns(); ++c) {
                const bool fixe = c < largeurs.size() && largeurs.at(c).type() == QTextLength::FixedLength;
                // \cellx wants the right edge of a cell, so widths add up. Three columns without a
                // fixed width end at 3212, 6424 and 9636; the division drops the remainder.
                x += fixe ? Twips(largeurs.at(c).rawValue()) : 9638 / ATable.columns();
                FCorps += bordures + "\\cellx" + QByteArray::number(x);
            }
            FCorps += '\n';
            for (int c = 0; c < ATable.columns(); ++c) {
                const QTextTableCell cellule = ATable.cellAt(l, c);
                QTextBlock b = cellule.firstCursorPosition().block();
                const QTextBlock fin = cellule.lastCursorPosition().block();
                // A cell may hold several paragraphs: \par separates them, and none follows the
                // last because \cell closes it.
                while (b.isValid()) {
                    EcrireParagraphe(b, true);
                    if (b == fin)
                        break;
                    FCorps += "\\par\n";
                    b = b.next();
                }
                FCorps += "\\cell\n";
            }
            FCorps += "\\row\n";
        }
        // Cancels the \intbl of the last cell, so the following text is not taken as part of the
        // table.
        FCorps += "\\pard\n";
    }

    void EcrireParagraphe(const QTextBlock& ABloc, bool ADansTable)
    {
        const QTextBlockFormat f = ABloc.blockFormat();
        // \pard clears the settings of the previous paragraph, which is why zero margins and
        // indents need not be written.
        FCorps += "\\pard";
        if (ADansTable)
            FCorps += "\\intbl";
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            FCorps += "\\qc";
        else if (a & Qt::AlignRight)
            FCorps += "\\qr";
        else if (a & Qt::AlignJustify)
            FCorps += "\\qj";
        else
            FCorps += "\\ql";
        if (f.leftMargin() != 0)
            FCorps += "\\li" + QByteArray::number(Twips(f.leftMargin()));
        if (f.rightMargin() != 0)
            FCorps += "\\ri" + QByteArray::number(Twips(f.rightMargin()));
        if (f.textIndent() != 0)
            FCorps += "\\fi" + QByteArray::number(Twips(f.textIndent()));
        for (const QTextOption::Tab& t : f.tabPositions()) {
            // The kind of a tab must come before its \tx position; a tab without a kind is a left
            // one.
            if (t.type == QTextOption::RightTab)
                FCorps += "\\tqr";
            else if (t.type == QTextOption::CenterTab)
                FCorps += "\\tqc";
            FCorps += "\\tx" + QByteArray::number(Twips(t.position));
        }
        // Ends the last control word, so that text beginning with a digit or letter is not read as
        // part of it.
        FCorps += ' ';
        for (QTextBlock::iterator it = ABloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                EcrireFragment(fragment);
        }
        // The document's last paragraph has no mark of its own, nor the paragraph a table follows
        // (the table goes in its place): reading one would add a block.
        if (!ADansTable && ABloc.next().isValid() && !QTextCursor(ABloc.next()).currentTable())
            FCorps += "\\par\n";
    }

    void EcrireFragment(const QTextFragment& AFragment)
    {
        const QTextCharFormat f = AFragment.charFormat();
        if (f.isImageFormat()) {
            EcrireImage(f.toImageFormat());
            return;
        }
        // The fragment is a group of its own, so its font, weight and colour end with its closing
        // brace.
        FCorps += "{\\f" + QByteArray::number(IndicePolice(f.fontFamilies().toStringList().value(0)));
        // The size falls back from the fragment to the document's default font, then to 12 points.
        // \fs counts half-points: 10.5 points give 21.
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : FDocument->defaultFont().pointSizeF();
        FCorps += "\\fs" + QByteArray::number(std::lround((points > 0 ? points : 12.0) * 2.0));
        if (f.fontWeight() >= QFont::DemiBold)
            FCorps += "\\b";
        if (f.fontItalic())
            FCorps += "\\i";
        if (f.fontUnderline())
            FCorps += "\\ul";
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            FCorps += "\\cf" + QByteArray::number(IndiceCouleur(f.foreground().color()));
        FCorps += ' ';
        EcrireTexte(FCorps, AFragment.text());
        FCorps += "}";
    }

    void EcrireImage(const QTextImageFormat& AFormat)
    {
        const QVariant v = FDocument->resource(QTextDocument::ImageResource, QUrl(AFormat.name()));
        QImage image = v.value<QImage>();
        // The resource may be stored as an image or as a pixmap; if it is neither, nothing is
        // written.
        if (image.isNull())
            image = v.value<QPixmap>().toImage();
        if (image.isNull())
            return;
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        const double largeur = AFormat.width() > 0 ? AFormat.width() : image.width();
        const double hauteur = AFormat.height() > 0 ? AFormat.height() : image.height();
        // \picw and \pich give the stored pixels, the goals the displayed size in twips: an image
        // shown 200 pixels wide has a goal of 3000.
        FCorps += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                  QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(Twips(largeur)) +
                  "\\pichgoal" + QByteArray::number(Twips(hauteur)) + '\n';
        const QByteArray hexa = png.toHex();
        // Cuts the hexadecimal text into lines of 128 digits, that is 64 bytes each.
        for (qsizetype i = 0; i < hexa.size(); i += 128)
            FCorps += hexa.mid(i, 128) + '\n';
        FCorps += "}";
    }

    int IndicePolice(const QString& AFamille)
    {
        if (AFamille.isEmpty())
            return 0;
        int i = FPolices.indexOf(AFamille);
        // A new family goes to the end of the list, so indexes already written in the body stay
        // valid.
        if (i < 0) {
            FPolices << AFamille;
            i = int(FPolices.size()) - 1;
        }
        return i;
    }

    int IndiceCouleur(const QColor& ACouleur)
    {
        const QColor c = ACouleur.toRgb();
        for (int i = 0; i < FCouleurs.size(); ++i)
            if (FCouleurs.at(i).rgb() == c.rgb())
                return i + 1;
        FCouleurs << c;
        return int(FCouleurs.size());
    }

    static void EcrireTexte(QByteArray& ASortie, const QString& ATexte)
    {
        for (const QChar c : ATexte) {
            const char16_t u = c.unicode();
            // These three characters are RTF syntax and need a backslash to appear as text.
            if (u == '\\' || u == '{' || u == '}') {
                ASortie += '\\';
                ASortie += char(u);
            } else if (u == '\t') {
                ASortie += "\\tab ";
            } else if (u == QChar::LineSeparator || u == '\n' || u == '\r') {
                ASortie += "\\line ";
            } else if (u == QChar::Nbsp) {
                ASortie += "\\~";
            } else if (u >= 0x20 && u < 0x7F) {
                ASortie += char(u);
            } else if (u >= 0x80 && EstRepresentableCp1252(QString(c))) {
                // A character of the declared code page takes its byte in hexadecimal: "é" becomes
                // \'e9.
                ASortie += "\\'" + VersCp1252(QString(c)).toHex();
            } else if (u != 0) {
                // A signed 16-bit number (a surrogate pair gives two), then "?" for readers
                // without Unicode; control characters so too, to be read back as they were.
                ASortie += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
            }
        }
    }

    // The document being walked, not owned: the body's, or an annex's for the time of its walk.
    const QTextDocument* FDocument;
    QByteArray FCorps;
    QStringList FPolices;
    QList<QColor> FCouleurs;
};

} // namespace

QByteArray EcrireRtf(const QTextDocument& ADocument, const TPageRtf& APage)
{
    // A new writer for each call, so fonts and colours of one document do not enter the next.
    return TEcrivain(ADocument).Ecrire(APage, {});
}

QByteArray EcrireRtf(const QTextDocument& ADocument, const TPageRtf& APage, const TEntetePiedRtf& AEntetePied)
{
    return TEcrivain(ADocument).Ecrire(APage, AEntetePied);
}

} // namespace orv
