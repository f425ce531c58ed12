#pragma once
// Start-up of the student kind: its texts declared and its exporter and importer registered in
// the table of kinds ("Etudiants"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_eleves();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesEleves();

} // namespace orv
