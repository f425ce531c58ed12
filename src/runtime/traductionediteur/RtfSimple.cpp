/*
 * Decides whether an RTF byte string uses only a small set of forms, and writes a QTextDocument
 * back out in those same forms. The check scans the bytes once, tracking brace depth and looking
 * each control word up in a fixed set. The writer walks the document twice, first to collect the
 * colours, then to emit the text, with characters escaped one by one. A control word added to the
 * writer must also be in the set, or the check would refuse the writer's own output.
 */
#include "runtime/traductionediteur/RtfSimple.h"

#include "platform/rtl/Cp1252.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>


namespace orv {

namespace {

bool EstLettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The control words of the forms kept, destinations included.
const QSet<QByteArray>& MotsSimples()
{
    static const QSet<QByteArray> mots{"rtf",  "ansi",  "ansicpg", "deff", "par",   "line", "tab",   "b",
                                       "i",    "ul",    "ulnone",  "fs",   "cf",    "plain", "pard", "colortbl",
                                       "red",  "green", "blue",    "uc",   "u"};
    return mots;
}

void EcrireTexte(QByteArray& ASortie, const QString& ATexte)
{
    for (const QChar c : ATexte) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            ASortie += '\\';
            ASortie += char(u);
        } else if (u == '\t') {
            ASortie += "\\tab ";
        } else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            ASortie += "\\line ";
        } else if (u >= 0x20 && u < 0x7F) {
            ASortie += char(u);
        } else if (u >= 0x80 && EstRepresentableCp1252(QString(c))) {
            ASortie += "\\'" + VersCp1252(QString(c)).toHex();
        } else if (u >= 0x80) {
            // A signed 16-bit number, then "?" for readers without Unicode.
            ASortie += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
        }
        // Other control characters carry nothing the editor shows.
    }
}

} // namespace

// Empty input counts as simple. Otherwise the header must match, every control word must be known
// and the braces must balance.
bool EstRtfSimple(const QByteArray& ARtf)
{
    if (ARtf.isEmpty())
        return true;
    if (!ARtf.startsWith("{\\rtf"))
        return false;
    int profondeur = 0;
    for (qsizetype i = 0; i < ARtf.size();) {
        const char c = ARtf[i];
        if (c == '{') {
            ++profondeur;
            ++i;
        } else if (c == '}') {
            // Refuses a closing brace with no open group at once; the final depth alone would miss
            // "}{".
            if (--profondeur < 0)
                return false;
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= ARtf.size())
                return false;
            const char s = ARtf[i];
            if (EstLettre(s)) {
                const qsizetype debut = i;
                while (i < ARtf.size() && EstLettre(ARtf[i]))
                    ++i;
                if (!MotsSimples().contains(ARtf.mid(debut, i - debut)))
                    return false;
                if (i < ARtf.size() && ARtf[i] == '-')
                    ++i;
                while (i < ARtf.size() && EstChiffre(ARtf[i]))
                    ++i;
                if (i < ARtf.size() && ARtf[i] == ' ')
                    ++i;
            } else if (s == '\\' || s == '{' || s == '}' || s == '\r' || s == '\n') {
                ++i;
            } else if (s == '\'') {
                i += 3;
            } else {
                // "\*" and the other symbols belong to forms the editor does not keep.
                return false;
            }
        } else {
            ++i;
        }
    }
    return profondeur == 0;
}

QByteArray EcrireRtfSimple(const QTextDocument& ADocument)
{
    // The colour table: index 0 is the automatic colour, the others in order of first use.
    QList<QColor> couleurs;
    // Uses the same property test as the writing pass below, so each colour looked up there is
    // found.
    for (QTextBlock b = ADocument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                if (!couleurs.contains(c))
                    couleurs << c;
            }
        }
    QByteArray sortie = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    if (!couleurs.isEmpty()) {
        sortie += "{\\colortbl ;";
        for (const QColor& c : couleurs)
            sortie += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                      QByteArray::number(c.blue()) + ';';
        sortie += '}';
    } else {
        // Ends the last control word; after the colour table's group it would be text.
        sortie += ' ';
    }
    bool premier = true;
    for (QTextBlock b = ADocument.begin(); b.isValid(); b = b.next()) {
        if (!premier)
            sortie += "\\par ";
        premier = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            QByteArray mots;
            // Each fragment gets its own group, so its formatting ends at the closing brace and
            // needs no words to turn it off.
            if (f.fontWeight() >= QFont::Bold)
                mots += "\\b";
            if (f.fontItalic())
                mots += "\\i";
            if (f.fontUnderline())
                mots += "\\ul";
            // RTF counts font sizes in half-points: 10.5 points gives "\fs21".
            if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
                mots += "\\fs" + QByteArray::number(qRound(f.fontPointSize() * 2));
            // The +1 skips the empty automatic entry: the first colour collected is "\cf1".
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                mots += "\\cf" + QByteArray::number(couleurs.indexOf(f.foreground().color()) + 1);
            sortie += '{';
            if (!mots.isEmpty())
                sortie += mots + ' ';
            EcrireTexte(sortie, fragment.text());
            sortie += '}';
        }
    }
    sortie += '}';
    return sortie;
}

} // namespace orv
