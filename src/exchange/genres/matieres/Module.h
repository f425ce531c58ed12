#pragma once
// Start-up of the subjects' kind: its texts declared and its exporter and importer registered in
// the table of kinds ("Matieres"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_matieres();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesMatieres();

} // namespace orv
