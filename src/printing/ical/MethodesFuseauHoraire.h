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
//
// Timetables as iCalendar files:
// `TExportIcalOV` writes one iCalendar 2.0 calendar per resource or student: one event per course
// and week (a course met through two resources of the calendar is written once, by a table of
// (course, week, calendar) triples), one all-day event per public holiday clipped to the weeks
// exported, into ".ics" files of a folder (UTF-8 without byte-order mark, each through the
// whole-file writer) or into memory (`GenererFluxICAL`, each text once). The file names of one
// export are each used once (resources whose names differ only by a character a file name cannot
// hold get "_2", "_3"...), hold no control character and are cut to the file system's 255 bytes; a
// calendar that cannot be written keeps its earlier file and holds back none of the others, and the
// export lists it with its reason (`EchecsEcriture`: the print target shows the list, the automatic
// export journals it as a failure). Which resources fill a calendar comes from the grid filter of
// `printing/aides` (`RessourcesGrille.h`); names, subjects and rooms from the course text choices
// (`TImpChoixRendu`). The text rules live in `LignesIcal.h`: TEXT values escaped, content lines
// folded at 75 octets without cutting a character, CR LF after every line; events carry the UID
// `<course>-<key>-<week>@orvanel` and the product "-//Sarvex//Orvanel//FR". Start and end times are
// read from the base's hour labels ("8h30", "8h", "8:30"; an unreadable one stops the export naming
// it) and are floating local times, or UTC when asked: `TMethodesFuseauHoraire` (over `QTimeZone`,
// the system's zone or one handed in) refuses a local time the change of offset skips or repeats,
// which stops the export, the files already written kept. Stamps (DTSTAMP, LAST-MODIFIED,
// X-CALSTART) are always UTC; the clock is handed in (`SetHorloge`).
// `ExporterIcalAutomatiqueTousGenres` runs the exports the base's task settings ask for at a save
// or a close (teachers, classes, rooms, students), reading the saved print settings through a
// function of its context (`TContexteExportIcalAutomatique`; the program's gives a copy of the
// print catalogue's tree of the kind's key, "ImpEnseignantAutoIcal"…); it journals a success or a
// real failure, nothing for a kind skipped, and a kind that fails does not stop the others.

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
