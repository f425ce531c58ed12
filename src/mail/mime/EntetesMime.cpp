#include "mail/mime/EntetesMime.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <utility>

namespace orv {

namespace {

// An encoded word is "=?utf-8?Q?", the encoded bytes and "?=": 75 characters at most.
constexpr qsizetype KDebutMotEncode = 10;
constexpr qsizetype KLongueurMaxMotEncode = 75;

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Bytes written as themselves in an encoded word; every other one becomes "=XX".
bool OctetLitteral(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' || c == '*'
           || c == '+' || c == '-' || c == '/';
}

void EncoderOctets(const QByteArray& AOctets, QString& ASortie)
{
    static const char chiffres[] = "0123456789ABCDEF";
    for (const char o : AOctets) {
        const auto c = static_cast<unsigned char>(o);
        if (OctetLitteral(c)) {
            ASortie += QLatin1Char(char(c));
        } else {
            ASortie += QLatin1Char('=');
            ASortie += QLatin1Char(chiffres[c >> 4]);
            ASortie += QLatin1Char(chiffres[c & 0x0F]);
        }
    }
}

struct TSegment
{
    // The text written for the segment: the run itself, or a quoted name's content.
    QString Texte;
    bool NonAscii = false;
    bool Guillemet = false;
    // A character that structures an address list ("<", "@", ","...): never inside an encoded word.
    bool Structure = false;
    bool Encode = false;
};

// What encoding the segment adds to the line's length.
qsizetype Surcout(const TSegment& ASegment)
{
    qsizetype n = 0;
    for (const char o : ASegment.Texte.toUtf8())
        n += OctetLitteral(static_cast<unsigned char>(o)) ? 1 : 3;
    return n - ASegment.Texte.size();
}

bool ContientNonAscii(QStringView ATexte)
{
    for (const QChar c : ATexte)
        if (c.unicode() > 127)
            return true;
    return false;
}

// The specials of RFC 5322 that part the words of an address list.
bool EstSpecialAdresse(QChar c)
{
    return QStringView(u"()<>@,;:\\\".[]").contains(c);
}

// Unstructured text (a subject): runs of blanks and of words; a run holding a double quote
// is marked with the others when one of them needs encoding, the quotes being text there.
QList<TSegment> SegmentsTexte(const QString& ALigne)
{
    QList<TSegment> segments;
    for (qsizetype i = 0; i < ALigne.size();) {
        const qsizetype debut = i;
        const bool blanc = EstBlanc(ALigne[i]);
        while (i < ALigne.size() && EstBlanc(ALigne[i]) == blanc)
            ++i;
        TSegment s;
        s.Texte = ALigne.mid(debut, i - debut);
        s.NonAscii = ContientNonAscii(s.Texte);
        s.Guillemet = s.Texte.contains(QLatin1Char('"'));
        s.Encode = s.NonAscii;
        segments << s;
    }
    bool guillemetEncode = false;
    for (const TSegment& s : segments)
        guillemetEncode = guillemetEncode || (s.Encode && s.Guillemet);
    if (guillemetEncode)
        for (TSegment& s : segments)
            s.Encode = s.Encode || s.Guillemet;
    return segments;
}

// An address list: a quoted display name that needs encoding becomes one encoded word of its
// content, its quotes dropped (an encoded word never stands inside a quoted string, RFC 2047 §5:
// a reader would show the encoded quotes as part of the name); a quoted name in ASCII stays as
// it is; elsewhere blanks, words and the specials are runs of their own, so an address is never
// drawn into an encoded word.
QList<TSegment> SegmentsAdresses(const QString& ALigne)
{
    QList<TSegment> segments;
    const auto ajouter = [&segments](QString ATexte, bool AStructure) {
        TSegment s;
        s.NonAscii = ContientNonAscii(ATexte);
        s.Structure = AStructure;
        s.Encode = s.NonAscii && !AStructure;
        s.Texte = std::move(ATexte);
        segments << s;
    };
    for (qsizetype i = 0; i < ALigne.size();) {
        const QChar c = ALigne[i];
        if (c == QLatin1Char('"')) {
            // The closing quote, past the characters a backslash quotes.
            QString contenu;
            qsizetype j = i + 1;
            while (j < ALigne.size() && ALigne[j] != QLatin1Char('"')) {
                if (ALigne[j] == QLatin1Char('\\') && j + 1 < ALigne.size())
                    ++j;
                contenu += ALigne[j];
                ++j;
            }
            if (j < ALigne.size()) {
                if (ContientNonAscii(contenu)) {
                    TSegment s;
                    s.Texte = contenu;
                    s.NonAscii = true;
                    s.Encode = true;
                    segments << s;
                } else {
                    ajouter(ALigne.mid(i, j + 1 - i), true);
                }
                i = j + 1;
                continue;
            }
            // A quote left open is a character like any other.
            ajouter(QString(c), true);
            ++i;
            continue;
        }
        if (EstSpecialAdresse(c)) {
            ajouter(QString(c), true);
            ++i;
            continue;
        }
        const qsizetype debut = i;
        const bool blanc = EstBlanc(c);
        while (i < ALigne.size() && EstBlanc(ALigne[i]) == blanc && ALigne[i] != QLatin1Char('"')
               && (blanc || !EstSpecialAdresse(ALigne[i])))
            ++i;
        ajouter(ALigne.mid(debut, i - debut), false);
    }
    return segments;
}

// Writes the encoded form of the text into the encoded word under way, character by character,
// opening a further word on a continuation line before one would grow past its limit.
void AjouterAuMotEncode(QStringView ATexte, QString& ASortie, qsizetype& ALongueurMot)
{
    QString encode;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        qsizetype n = 1;
        if (ATexte[i].isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate())
            n = 2;
        encode.clear();
        EncoderOctets(ATexte.mid(i, n).toUtf8(), encode);
        if (ALongueurMot + encode.size() + 2 > KLongueurMaxMotEncode && ALongueurMot > KDebutMotEncode) {
            ASortie += QLatin1String("?=\r\n =?utf-8?Q?");
            ALongueurMot = KDebutMotEncode;
        }
        ASortie += encode;
        ALongueurMot += encode.size();
        i += n - 1;
    }
}

} // namespace

QStringList PlierLigneEntete(const QString& ALigne)
{
    QString reste = ALigne;
    reste.remove(QLatin1Char('\r'));
    reste.remove(QLatin1Char('\n'));
    QStringList lignes;
    qsizetype depuis = 0;
    for (;;) {
        const qsizetype p = reste.indexOf(QLatin1String("; "), depuis);
        if (p < 0)
            break;
        // "x ; y": a semicolon after a space is no parameter separator.
        if (p > 0 && reste[p - 1] == QLatin1Char(' ')) {
            depuis = p + 2;
            continue;
        }
        lignes << reste.left(p + 1);
        reste = QLatin1Char('\t') + reste.mid(p + 2);
        depuis = 0;
    }
    lignes << reste;
    return lignes;
}

TypeLigneEntete TypeDeLigneEntete(const QString& ALigne, TypeLigneEntete APrecedent)
{
    if (ALigne.isEmpty() || EstBlanc(ALigne.front()))
        return APrecedent;
    const qsizetype deuxPoints = ALigne.indexOf(QLatin1Char(':'));
    if (deuxPoints <= 0)
        return TypeLigneEntete::Texte;
    static const QStringList adresses = {QStringLiteral("from"),      QStringLiteral("sender"),
                                         QStringLiteral("reply-to"),  QStringLiteral("to"),
                                         QStringLiteral("cc"),        QStringLiteral("bcc"),
                                         QStringLiteral("resent-from"), QStringLiteral("resent-sender"),
                                         QStringLiteral("resent-to"), QStringLiteral("resent-cc"),
                                         QStringLiteral("resent-bcc")};
    return adresses.contains(ALigne.left(deuxPoints).trimmed().toLower()) ? TypeLigneEntete::Adresses
                                                                          : TypeLigneEntete::Texte;
}

QString EncoderMotsEntete(const QString& ALigne, TypeLigneEntete AType)
{
    if (!ContientNonAscii(ALigne))
        return ALigne;
    QList<TSegment> segments = AType == TypeLigneEntete::Adresses ? SegmentsAdresses(ALigne) : SegmentsTexte(ALigne);

    // Short gaps between two encoded segments are encoded with them; a gap holding a special of
    // an address list is never.
    qsizetype precedent = -1;
    const QList<TSegment> marques = segments;
    for (qsizetype j = 0; j < marques.size(); ++j) {
        if (!marques[j].Encode)
            continue;
        if (precedent >= 0 && j > precedent + 1) {
            qsizetype cout = 0;
            bool structure = false;
            for (qsizetype k = precedent + 1; k < j; ++k) {
                cout += Surcout(marques[k]);
                structure = structure || marques[k].Structure;
            }
            if (cout < 12 && !structure)
                for (qsizetype k = precedent + 1; k < j; ++k)
                    segments[k].Encode = true;
        }
        precedent = j;
    }

    QString r;
    r.reserve(ALigne.size() * 3);
    bool ouvert = false;
    qsizetype longueurMot = 0;
    for (const TSegment& s : segments) {
        if (s.Encode) {
            if (!ouvert) {
                r += QLatin1String("=?utf-8?Q?");
                ouvert = true;
                longueurMot = KDebutMotEncode;
            }
            AjouterAuMotEncode(s.Texte, r, longueurMot);
        } else {
            if (ouvert) {
                r += QLatin1String("?=");
                ouvert = false;
            }
            r += s.Texte;
        }
    }
    if (ouvert)
        r += QLatin1String("?=");
    return r;
}

} // namespace orv
