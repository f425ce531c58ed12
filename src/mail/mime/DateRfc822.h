#pragma once
// Dates of mail headers (RFC 822): "Tue, 04 Jun 2024 14:05:09 +0200", with English day and month
// names whatever the language, and the zone's offset from UTC. The time zone is handed in, so the
// tests choose it; FuseauHoraireSysteme reads the machine's.
//
// The zone is told as the system tells it: a bias (the minutes to add to local time to get UTC),
// plus the standard bias while standard time is in force or the daylight bias while daylight
// time is; the bias alone when it is not known which is in force; nothing (+0000) when the zone
// cannot be read.
//
// Threads: any.

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace orv {

struct TypeFuseauHoraire
{
    enum class TypeEtat : uint8_t { Illisible, Inconnu, Standard, Ete };
    TypeEtat Etat = TypeEtat::Illisible;
    int32_t Biais = 0;
    int32_t BiaisStandard = 0;
    int32_t BiaisEte = 0;

    // The minutes to add to local time to get UTC.
    int32_t Decalage() const;
};

// The machine's zone at that local time.
TypeFuseauHoraire FuseauHoraireSysteme(const QDateTime& ALocal);

// The local date and time in the zone, as the "Date: " header writes them.
QString DateRfc822(const QDateTime& ALocal, const TypeFuseauHoraire& AFuseau);

} // namespace orv
