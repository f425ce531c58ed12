#include "printing/ical/LignesIcal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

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

QByteArray PlierLigneIcal(const QString& ALigne)
{
    const QByteArray octets = ALigne.toUtf8();
    QByteArray r;
    r.reserve(octets.size() + octets.size() / 70 * 3 + 2);
    qsizetype debut = 0;
    int place = LongueurMaxLigneIcal;
    while (octets.size() - debut > place) {
        qsizetype fin = debut + place;
        // Never between the octets of one character: back to the start of the one cut.
        while (fin > debut && (uchar(octets.at(fin)) & 0xC0) == 0x80)
            --fin;
        r += octets.mid(debut, fin - debut);
        r += "\r\n ";
        debut = fin;
        place = LongueurMaxLigneIcal - 1;
    }
    r += octets.mid(debut);
    r += "\r\n";
    return r;
}

QString DateIcal(TDateTime ADate)
{
    return ADate.VersQDate().toString(QStringLiteral("yyyyMMdd"));
}

QString DateHeureIcal(TDateTime ADateHeure)
{
    return DateIcal(ADateHeure) + QLatin1Char('T') + ADateHeure.VersQTime().toString(QStringLiteral("HHmmss"));
}

QString DateHeureUtcIcal(TDateTime ADateHeureUtc)
{
    return DateHeureIcal(ADateHeureUtc) + QLatin1Char('Z');
}

QString DateHeureUtcIcal(const QDateTime& AInstant)
{
    return AInstant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QByteArray TLignesIcal::EnUtf8() const
{
    QByteArray r;
    for (const QString& ligne : FLignes)
        r += PlierLigneIcal(ligne);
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
