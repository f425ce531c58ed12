#include "printing/ical/LignesIcal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>

namespace orv {

QString EchapperTexteIcal(const QString& ATexte)
{
    QString r;
    r.reserve(ATexte.size() + 8);
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte.at(i);
        switch (c.unicode()) {
        case u'\\': r += QStringLiteral("\\\\"); break;
        case u';': r += QStringLiteral("\\;"); break;
        case u',': r += QStringLiteral("\\,"); break;
        case u'\r':
            if (i + 1 < ATexte.size() && ATexte.at(i + 1) == u'\n')
                ++i;
            r += QStringLiteral("\\n");
            break;
        case u'\n': r += QStringLiteral("\\n"); break;
        default:
            // Other control characters are not allowed in a TEXT value: a blank keeps the words apart.
            r += (c.unicode() < 0x20 || c.unicode() == 0x7F) ? QChar(u' ') : c;
        }
    }
    return r;
}

namespace {

// Appends the line folded, with its CR LF, to AOctets.
void AjouterLignePliee(QByteArray& AOctets, const QString& ALigne)
{
    // Most lines are ASCII: one octet a character, folded by counting, with no conversion.
    const char16_t* u = reinterpret_cast<const char16_t*>(ALigne.utf16());
    const qsizetype n = ALigne.size();
    if (std::all_of(u, u + n, [](char16_t c) { return c < 0x80; })) {
        const qsizetype avant = AOctets.size();
        AOctets.resize(avant + n + (n / (LongueurMaxLigneIcal - 1) + 1) * 3 + 2);
        char* p = AOctets.data() + avant;
        qsizetype debut = 0;
        qsizetype place = LongueurMaxLigneIcal;
        while (n - debut > place) {
            p = std::copy(u + debut, u + debut + place, p);
            *p++ = '\r';
            *p++ = '\n';
            *p++ = ' ';
            debut += place;
            place = LongueurMaxLigneIcal - 1;
        }
        p = std::copy(u + debut, u + n, p);
        *p++ = '\r';
        *p++ = '\n';
        AOctets.resize(p - AOctets.constData());
        return;
    }
    const QByteArray octets = ALigne.toUtf8();
    qsizetype debut = 0;
    int place = LongueurMaxLigneIcal;
    while (octets.size() - debut > place) {
        qsizetype fin = debut + place;
        // Never between the octets of one character: back to the start of the one cut.
        while (fin > debut && (uchar(octets.at(fin)) & 0xC0) == 0x80)
            --fin;
        AOctets.append(octets.constData() + debut, fin - debut);
        AOctets.append("\r\n ", 3);
        debut = fin;
        place = LongueurMaxLigneIcal - 1;
    }
    AOctets.append(octets.constData() + debut, octets.size() - debut);
    AOctets.append("\r\n", 2);
}

} // namespace

QByteArray PlierLigneIcal(const QString& ALigne)
{
    QByteArray r;
    r.reserve(ALigne.size() * 3 / 2 + 8);
    AjouterLignePliee(r, ALigne);
    return r;
}

namespace {

// "yyyyMMdd", then "'T'HHmmss" with a time, then "Z" for UTC, written digit by digit: the export
// writes two of them for every event, and the formatted conversions of QDate and QTime cost more
// than the rest of the event's line. Years outside 0 to 9999 and invalid dates take those
// conversions.
QString TexteDateHeureIcal(const QDate& ADate, const QTime* AHeure, bool AUtc)
{
    if (!ADate.isValid() || ADate.year() < 0 || ADate.year() > 9999 || (AHeure && !AHeure->isValid())) {
        QString r = ADate.toString(QStringLiteral("yyyyMMdd"));
        if (AHeure)
            r += QLatin1Char('T') + AHeure->toString(QStringLiteral("HHmmss"));
        return AUtc ? r + QLatin1Char('Z') : r;
    }
    QString r(8 + (AHeure ? 7 : 0) + (AUtc ? 1 : 0), Qt::Uninitialized);
    QChar* p = r.data();
    const auto chiffres = [&p](int AValeur, int ANombre) {
        for (int i = ANombre - 1; i >= 0; --i, AValeur /= 10)
            p[i] = QChar(char16_t(u'0' + AValeur % 10));
        p += ANombre;
    };
    chiffres(ADate.year(), 4);
    chiffres(ADate.month(), 2);
    chiffres(ADate.day(), 2);
    if (AHeure) {
        *p++ = QLatin1Char('T');
        chiffres(AHeure->hour(), 2);
        chiffres(AHeure->minute(), 2);
        chiffres(AHeure->second(), 2);
    }
    if (AUtc)
        *p++ = QLatin1Char('Z');
    return r;
}

} // namespace

QString DateIcal(TDateTime ADate)
{
    return TexteDateHeureIcal(ADate.VersQDate(), nullptr, false);
}

QString DateHeureIcal(TDateTime ADateHeure)
{
    const QTime heure = ADateHeure.VersQTime();
    return TexteDateHeureIcal(ADateHeure.VersQDate(), &heure, false);
}

QString DateHeureUtcIcal(TDateTime ADateHeureUtc)
{
    const QTime heure = ADateHeureUtc.VersQTime();
    return TexteDateHeureIcal(ADateHeureUtc.VersQDate(), &heure, true);
}

QString DateHeureUtcIcal(const QDateTime& AInstant)
{
    return AInstant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QByteArray TLignesIcal::EnUtf8() const
{
    // One buffer for the whole calendar: mostly ASCII, a few octets of folding a line.
    qsizetype taille = 0;
    for (const QString& ligne : FLignes)
        taille += ligne.size() + 4;
    QByteArray r;
    r.reserve(taille + taille / 8);
    for (const QString& ligne : FLignes)
        AjouterLignePliee(r, ligne);
    return r;
}

} // namespace orv

namespace orv {

bool LireLibelleHeureIcal(const QString& ALibelle, int32_t& AMinutes)
{
    const QString t = ALibelle.trimmed();
    qsizetype i = 0;
    int32_t heures = 0;
    while (i < t.size() && i < 2 && t.at(i).isDigit() && t.at(i).unicode() < 128)
        heures = heures * 10 + (t.at(i++).unicode() - u'0');
    if (i == 0 || i == t.size() || !(t.at(i) == u'h' || t.at(i) == u'H' || t.at(i) == u':'))
        return false;
    const QString texteMinutes = t.mid(i + 1);
    int32_t minutes = 0;
    if (!texteMinutes.isEmpty()) {
        if (texteMinutes.size() != 2)
            return false;
        for (const QChar c : texteMinutes) {
            if (!c.isDigit() || c.unicode() >= 128)
                return false;
            minutes = minutes * 10 + (c.unicode() - u'0');
        }
    }
    // "24h00" closes the day: an end label may say it.
    if (minutes > 59 || heures * 60 + minutes > 24 * 60)
        return false;
    AMinutes = heures * 60 + minutes;
    return true;
}

} // namespace orv
