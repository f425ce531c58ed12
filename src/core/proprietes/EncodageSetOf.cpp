/*
 * Turns a set of byte values into text such as "[1..3,7]" and back, and converts and wraps line
 * breaks. Encoding walks the 256 possible members once and writes runs; decoding splits the
 * trimmed text at commas, then each piece at "..", and checks members before adding them. The text
 * functions share the numbered line-break kinds, and wrapping calls itself on what is left after
 * each cut.
 */
#include "core/proprietes/EncodageSetOf.h"

#include <QStringList>

namespace orv {

namespace {

// Trims blanks and control characters at both ends.
QString Rogner(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 0x20)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// Decimal integer of a set member; false for anything else or a value outside 0..255.
bool LireMembre(const QString& ATexte, int& AMembre)
{
    bool ok = false;
    // Read as 64 bits so that 256 or 300 reaches the range test instead of wrapping into a byte;
    // AMembre is written only on success.
    const qlonglong v = Rogner(ATexte).toLongLong(&ok, 10);
    if (!ok || v < 0 || v > 255)
        return false;
    AMembre = int(v);
    return true;
}

} // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(QString& AChaine, const TypeSetOfByte& ASetOf)
{
    QStringList runs;
    int m = 0;
    while (m < 256) {
        if (!ASetOf.Contient(m)) {
            ++m;
            continue;
        }
        const int debut = m;
        while (m + 1 < 256 && ASetOf.Contient(m + 1))
            ++m;
        runs.append(debut == m ? QString::number(debut)
                               : QStringLiteral("%1..%2").arg(debut).arg(m));
        ++m;
    }
    AChaine = QLatin1Char('[') + runs.join(QLatin1Char(',')) + QLatin1Char(']');
    return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const QString& AChaine, TypeSetOfByte& ASetOf)
{
    // Emptied before anything is checked, so old members are gone even when the text is refused.
    ASetOf.Vider();
    const QString texte = Rogner(AChaine);
    if (texte.size() < 2 || !texte.startsWith(QLatin1Char('[')) || !texte.endsWith(QLatin1Char(']')))
        return false;
    // Pieces: the remainder is trimmed before each split; an empty remainder adds no piece.
    QStringList pieces;
    QString reste = texte.mid(1, texte.size() - 2);
    for (;;) {
        // A trailing comma leaves an empty remainder and is accepted, as in "[1,2,]"; in "[1,,2]"
        // the middle piece is empty and LireMembre refuses it.
        reste = Rogner(reste);
        if (reste.isEmpty())
            break;
        const qsizetype p = reste.indexOf(QLatin1Char(','));
        if (p < 0) {
            pieces.append(reste);
            break;
        }
        pieces.append(reste.left(p));
        reste = reste.mid(p + 1);
    }
    for (const QString& piece : pieces) {
        const QStringList parties = piece.split(QStringLiteral(".."));
        if (parties.size() == 1) {
            int m = 0;
            if (!LireMembre(parties[0], m))
                return false;
            ASetOf.Inclure(m);
        } else if (parties.size() == 2) {
            int bas = 0, haut = 0;
            if (!LireMembre(parties[0], bas) || !LireMembre(parties[1], haut))
                return false;
            // Reversed bounds such as 5..3 run no turn: nothing is added and the text still counts
            // as valid.
            for (int m = bas; m <= haut; ++m)
                ASetOf.Inclure(m);
        } else {
            return false;
        }
    }
    return true;
}

QString ChaineFinDeLigne(int AType)
{
    switch (AType) {
    case 0: return QStringLiteral("\r\n");
    case 1: return QStringLiteral("\n");
    case 2: return QStringLiteral("\r");
    default: return QString();
    }
}

QString NormaliserFinsDeLigne(const QString& ATexte, int AType)
{
    if (AType < 0 || AType > 2)
        return ATexte;
    const QString fin = ChaineFinDeLigne(AType);
    QString r;
    r.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte.at(i);
        if (c == QLatin1Char('\r')) {
            // CR LF is consumed as one break, otherwise it would come out as two.
            if (i + 1 < ATexte.size() && ATexte.at(i + 1) == QLatin1Char('\n'))
                ++i;
            r += fin;
        } else if (c == QLatin1Char('\n')) {
            r += fin;
        } else {
            r += c;
        }
    }
    return r;
}

QString CouperTexte(const QString& ATexte, const QString& ASeparateur, int AMaxLargeur)
{
    // A width below 1 cannot shorten anything.
    if (AMaxLargeur < 1 || ATexte.size() <= AMaxLargeur)
        return ATexte;
    // Existing separators are kept and the parts between them are wrapped on their own, so a width
    // never counts characters across one.
    if (!ASeparateur.isEmpty()) {
        const qsizetype p = ATexte.indexOf(ASeparateur);
        if (p >= 0)
            return CouperTexte(ATexte.left(p), ASeparateur, AMaxLargeur) + ASeparateur
                   + CouperTexte(ATexte.mid(p + ASeparateur.size()), ASeparateur, AMaxLargeur);
    }
    qsizetype coupe = AMaxLargeur;
    const qsizetype blanc = ATexte.left(AMaxLargeur).lastIndexOf(QLatin1Char(' '));
    // The cut falls after the blank, which stays on the first line, so at least one character is
    // taken and the recursion ends. For "abc def ghi" at width 5 the blank at 3 gives "abc " and
    // leaves "def ghi".
    if (blanc >= 0)
        coupe = blanc + 1;
    return ATexte.left(coupe) + ASeparateur + CouperTexte(ATexte.mid(coupe), ASeparateur, AMaxLargeur);
}

QString CouperTexteFinDeLigne(const QString& ATexte, int AMaxLargeur, int AType)
{
    return CouperTexte(ATexte, ChaineFinDeLigne(AType), AMaxLargeur);
}

} // namespace orv
