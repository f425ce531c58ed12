#pragma once
// Start-up of the calendars' kind: its texts declared and its exporter and importer registered in
// the table of kinds ("Calendrier"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_calendriers();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesCalendriers();

} // namespace orv
