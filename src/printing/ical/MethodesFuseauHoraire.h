#pragma once
// Local time and UTC in a time zone: the system's, or one named by its IANA identifier
// ("Europe/Paris"). A local time converts to UTC only when it names one instant: a time skipped
// by the change to summer time, or met twice at the change back, is refused, since a calendar
// entry at such a time would be placed where nobody meant it.
//
//   TDateTime utc;
//   if (!TMethodesFuseauHoraire::TryTempsEnTempsUtc("Europe/Paris", heureLocale, utc)) ...
//   TMethodesFuseauHoraire::TempsEnTempsUtc({}, heureLocale);   // the system zone; raises
//
// An empty or unknown identifier means the system's zone.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>

namespace orv {

// The local time does not name exactly one instant of the zone.
ORV_DECLARER_EXCEPTION(EExceptionFuseauHoraire, Exception)

class TMethodesFuseauHoraire
{
public:
    TMethodesFuseauHoraire() = delete;

    // True when the local time names exactly one instant: converted to UTC and back, it gives
    // the same local time, and no other instant gives it.
    static bool TryTempsEnTempsUtc(const QByteArray& AFuseauHoraire, TDateTime ATemps, TDateTime& ATempsUtc);
    static bool TryTempsUtcEnTemps(const QByteArray& AFuseauHoraire, TDateTime ATempsUtc, TDateTime& ATemps);
    // The same, raising EExceptionFuseauHoraire with the time and the zone named.
    static TDateTime TempsEnTempsUtc(const QByteArray& AFuseauHoraire, TDateTime ATemps);
    static TDateTime TempsUtcEnTemps(const QByteArray& AFuseauHoraire, TDateTime ATempsUtc);
    // Any local time: a repeated time gives its first instant, a skipped one is read with the
    // offset before the change (it moves forward by the change). For stamps, never for events.
    static TDateTime TempsEnTempsUtcSouple(const QByteArray& AFuseauHoraire, TDateTime ATemps);
    // The zone's identifier as the messages name it.
    static QString NomFuseauHoraire(const QByteArray& AFuseauHoraire);
};

} // namespace orv
