#pragma once
// Start-up of the teachers' kind: its texts declared and its exporter and importer registered in
// the table of kinds ("Enseignant"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_enseignants();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesEnseignants();

} // namespace orv
