/*
 * Turns a local date and a zone description into the text of a mail date. FuseauHoraireSysteme
 * fills the biases for one instant, Decalage reduces them to a single number of minutes, and
 * DateRfc822 writes that number with its sign reversed.
 */
#include "mail/mime/DateRfc822.h"

#include <QTimeZone>

#include <cstdlib>

namespace orv {

int32_t TypeFuseauHoraire::Decalage() const
{
    switch (Etat) {
    // Zero comes out as "+0000", since DateRfc822 gives a zero bias the plus sign.
    case TypeEtat::Illisible: return 0;
    case TypeEtat::Inconnu: return Biais;
    case TypeEtat::Standard: return Biais + BiaisStandard;
    case TypeEtat::Ete: return Biais + BiaisEte;
    }
    return 0;
}

TypeFuseauHoraire FuseauHoraireSysteme(const QDateTime& ALocal)
{
    TypeFuseauHoraire f;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return f;
    const QDateTime instant = ALocal.isValid() ? ALocal : QDateTime::currentDateTime();
    // Qt counts seconds east of UTC, hence the minus and the division: Paris gives 3600, so -60.
    // In summer BiaisEte adds another -60, and -120 is written "+0200".
    f.Biais = -zone.standardTimeOffset(instant) / 60;
    f.BiaisStandard = 0;
    f.BiaisEte = -zone.daylightTimeOffset(instant) / 60;
    if (!zone.hasDaylightTime())
        f.Etat = TypeFuseauHoraire::TypeEtat::Standard;
    else
        f.Etat = zone.isDaylightTime(instant) ? TypeFuseauHoraire::TypeEtat::Ete : TypeFuseauHoraire::TypeEtat::Standard;
    return f;
}

QString DateRfc822(const QDateTime& ALocal, const TypeFuseauHoraire& AFuseau)
{
    // Qt numbers Monday 1 to Sunday 7; the remainder by 7 brings Sunday to index 0.
    static const char* const jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDateTime instant = ALocal.isValid() ? ALocal : QDateTime::currentDateTime();
    // The fields are written as ALocal holds them, without conversion, so AFuseau must be the zone
    // ALocal is told in.
    const QDate d = instant.date();
    const QTime t = instant.time();
    const int32_t decalage = AFuseau.Decalage();
    // The sign is written apart, so hours and minutes are split from the absolute value: -330
    // gives 330, then 05 and 30, "+0530".
    const int32_t absolu = std::abs(decalage);
    // The bias counts from local time to UTC: a zone east of Greenwich has a negative one.
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 %8%9%10")
        .arg(QLatin1String(jours[d.dayOfWeek() % 7]))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(mois[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(decalage <= 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(absolu / 60, 2, 10, QLatin1Char('0'))
        .arg(absolu % 60, 2, 10, QLatin1Char('0'));
}

} // namespace orv
