#pragma once
// Start-up of the cursus and modules' kind: its texts declared and its exporter and importer
// registered in the table of kinds ("Cursus", offered with modules and cursus on). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_cursus();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesCursus();

} // namespace orv
