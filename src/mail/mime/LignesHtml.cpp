#include "mail/mime/LignesHtml.h"

namespace orv {

namespace {

// Lines of HTML at most this long: a server refuses a line of more than 998 octets (RFC 5322
// §2.1.1), and the part is written 7bit. The text is ASCII (entities for the rest), so a
// character is an octet.
constexpr qsizetype KLongueurMaxLigneHtml = 990;

} // namespace

// Each line longer than the bound broken at its last blank within it (the blank becomes the line
// break: the same white space to HTML), else between two tags, else after a tag's end, else cut
// before an entity it would halve, else cut.
QString CouperLignesHtml(const QString& AHtml)
{
    if (AHtml.size() <= KLongueurMaxLigneHtml)
        return AHtml;
    QString r;
    r.reserve(AHtml.size() + AHtml.size() / KLongueurMaxLigneHtml * 2 + 2);
    qsizetype debutLigne = 0;
    qsizetype i = 0;
    while (i < AHtml.size()) {
        const QChar c = AHtml[i];
        if (c == QLatin1Char('\n')) {
            r += QStringView(AHtml).mid(debutLigne, i - debutLigne + 1);
            debutLigne = ++i;
            continue;
        }
        if (i - debutLigne < KLongueurMaxLigneHtml) {
            ++i;
            continue;
        }
        const QStringView ligne = QStringView(AHtml).mid(debutLigne, KLongueurMaxLigneHtml);
        qsizetype coupe = ligne.lastIndexOf(QLatin1Char(' '));
        qsizetype reprise = coupe + 1; // the blank is replaced by the break
        if (coupe <= 0) {
            coupe = ligne.lastIndexOf(QStringLiteral("><"));
            if (coupe > 0)
                reprise = ++coupe;
        }
        if (coupe <= 0) {
            coupe = ligne.lastIndexOf(QLatin1Char('>'));
            if (coupe > 0)
                reprise = ++coupe;
        }
        if (coupe <= 0) {
            // A cut never halves an entity ("&eac" and "ute;" are no character).
            coupe = ligne.lastIndexOf(QLatin1Char('&'));
            if (coupe <= 0 || ligne.indexOf(QLatin1Char(';'), coupe) >= 0)
                coupe = KLongueurMaxLigneHtml;
            reprise = coupe;
        }
        r += ligne.left(coupe);
        r += QStringLiteral("\r\n");
        debutLigne += reprise;
        i = debutLigne;
    }
    r += QStringView(AHtml).mid(debutLigne);
    return r;
}

} // namespace orv
