// The forms a text takes in a publication's scripts and pages.

#include "printing/publication/EchappementPublication.h"

#include <QHash>

namespace orv {

namespace {

// Names are case-sensitive, as "oelig" and "OElig" differ. The table is built on the first call
// and lives until the program ends, so the reference stays valid.
const QHash<QString, char16_t>& EntitesNommees()
{
    static const QHash<QString, char16_t> entites = [] {
        QHash<QString, char16_t> e = {{QStringLiteral("amp"), u'&'},   {QStringLiteral("lt"), u'<'},
                                      {QStringLiteral("gt"), u'>'},    {QStringLiteral("quot"), u'"'},
                                      {QStringLiteral("apos"), u'\''}, {QStringLiteral("euro"), u'€'},
                                      {QStringLiteral("oelig"), u'œ'}, {QStringLiteral("OElig"), u'Œ'},
                                      {QStringLiteral("hellip"), u'…'}, {QStringLiteral("rsquo"), u'’'},
                                      {QStringLiteral("lsquo"), u'‘'}, {QStringLiteral("ndash"), u'–'},
                                      {QStringLiteral("mdash"), u'—'}, {QStringLiteral("laquo"), u'«'},
                                      {QStringLiteral("raquo"), u'»'}};
        // The Latin-1 entities, U+00A0 to U+00FF, in code order.
        static const char* const latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
            "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
            "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
            "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
            "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
            "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
            "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
            "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        // A name's position gives its code: "eacute" is at index 73 and 0xA0 + 73 = 0xE9. Adding,
        // removing or moving an entry would shift all those after it. "laquo" and "raquo", already
        // present, are replaced by the same characters.
        for (int i = 0; i < int(std::size(latin1)); ++i)
            e.insert(QString::fromLatin1(latin1[i]), char16_t(0xA0 + i));
        return e;
    }();
    return entites;
}

} // namespace

// The result includes its own quotes, so a caller must not add any. An empty text gives "".
QString LitteralJS(const QString& ATexte)
{
    QString resultat;
    resultat.reserve(ATexte.size() + 2);
    resultat += u'"';
    for (QChar c : ATexte) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            resultat += QStringLiteral("\\\"");
            break;
        case u'\\':
            resultat += QStringLiteral("\\\\");
            break;
        case u'\n':
            resultat += QStringLiteral("\\n");
            break;
        case u'\r':
            resultat += QStringLiteral("\\r");
            break;
        case u'\t':
            resultat += QStringLiteral("\\t");
            break;
        default:
            if (u < 0x20 || u == u'<' || u == u'>' || u == u'&' || u == u'\'' || u == 0x2028 || u == 0x2029 ||
                u == 0x7F)
                resultat += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                resultat += c;
        }
    }
    resultat += u'"';
    return resultat;
}

QString EchapperHTML(const QString& ATexte)
{
    // Qt's escape of &, <, > and ", and the apostrophe too, for texts placed in quoted attributes.
    return ATexte.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

// Works in a single pass and never reads its own output again, so "&amp;lt;" gives "&lt;" and not
// "<".
QString DecoderEntitesHTML(const QString& ATexte)
{
    QString resultat;
    resultat.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'&') {
            const qsizetype fin = ATexte.indexOf(u';', i + 1);
            // Refuses a missing semicolon (fin is -1), an empty name ("&;") and names over nine
            // characters. The longest code point, "#x10FFFF", takes eight.
            if (fin > i + 1 && fin - i <= 10) {
                const QString nom = ATexte.mid(i + 1, fin - i - 1);
                bool ok = false;
                uint code = 0;
                if (nom.startsWith(u'#')) {
                    code = (nom.size() > 1 && (nom[1] == u'x' || nom[1] == u'X')) ? nom.mid(2).toUInt(&ok, 16)
                                                                                   : nom.mid(1).toUInt(&ok, 10);
                    // Zero, surrogates and values above U+10FFFF are no characters, so such a
                    // reference stays as written. A number that does not parse has already left ok
                    // false.
                    ok = ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
                } else if (const auto it = EntitesNommees().constFind(nom); it != EntitesNommees().constEnd()) {
                    code = it.value();
                    ok = true;
                }
                if (ok) {
                    const char32_t point = char32_t(code);
                    // A code above U+FFFF becomes two UTF-16 units: "&#x1F600;" gives the pair
                    // D83D DE00.
                    resultat += QString::fromUcs4(&point, 1);
                    // Stops on the semicolon; the loop's increment then steps past it.
                    i = fin;
                    continue;
                }
            }
        }
        // After a failed match only the "&" is copied and reading resumes just behind it, so an
        // entity further on is still found: "&x &lt;" gives "&x <".
        resultat += ATexte[i];
    }
    return resultat;
}

} // namespace orv
