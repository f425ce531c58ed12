#include "mail/mime/EntetesMime.h"

#include <QByteArray>
#include <QList>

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
    qsizetype Debut = 0;
    qsizetype Longueur = 0;
    bool NonAscii = false;
    bool Guillemet = false;
    bool Encode = false;
};

// What encoding the segment adds to the line's length.
qsizetype Surcout(const QString& ALigne, const TSegment& ASegment)
{
    qsizetype n = 0;
    for (const char o : ALigne.mid(ASegment.Debut, ASegment.Longueur).toUtf8())
        n += OctetLitteral(static_cast<unsigned char>(o)) ? 1 : 3;
    return n - ASegment.Longueur;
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

QString EncoderMotsEntete(const QString& ALigne)
{
    QList<TSegment> segments;
    bool aEncoder = false;
    for (qsizetype i = 0; i < ALigne.size();) {
        TSegment s;
        s.Debut = i;
        const bool blanc = EstBlanc(ALigne[i]);
        while (i < ALigne.size() && EstBlanc(ALigne[i]) == blanc) {
            if (ALigne[i].unicode() > 127)
                s.NonAscii = true;
            if (ALigne[i] == QLatin1Char('"'))
                s.Guillemet = true;
            ++i;
        }
        s.Longueur = i - s.Debut;
        s.Encode = s.NonAscii;
        aEncoder = aEncoder || s.NonAscii;
        segments << s;
    }
    if (!aEncoder)
        return ALigne;

    // A quoted name is encoded whole.
    bool guillemetEncode = false;
    for (const TSegment& s : segments)
        guillemetEncode = guillemetEncode || (s.Encode && s.Guillemet);
    if (guillemetEncode)
        for (TSegment& s : segments)
            s.Encode = s.Encode || s.Guillemet;

    // Short gaps between two encoded segments are encoded with them.
    qsizetype precedent = -1;
    const QList<TSegment> marques = segments;
    for (qsizetype j = 0; j < marques.size(); ++j) {
        if (!marques[j].Encode)
            continue;
        if (precedent >= 0 && j > precedent + 1) {
            qsizetype cout = 0;
            for (qsizetype k = precedent + 1; k < j; ++k)
                cout += Surcout(ALigne, marques[k]);
            if (cout < 12)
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
        const QStringView texte = QStringView(ALigne).mid(s.Debut, s.Longueur);
        if (s.Encode) {
            if (!ouvert) {
                r += QLatin1String("=?utf-8?Q?");
                ouvert = true;
                longueurMot = KDebutMotEncode;
            }
            AjouterAuMotEncode(texte, r, longueurMot);
        } else {
            if (ouvert) {
                r += QLatin1String("?=");
                ouvert = false;
            }
            r += texte;
        }
    }
    if (ouvert)
        r += QLatin1String("?=");
    return r;
}

} // namespace orv
