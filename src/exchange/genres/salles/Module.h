#pragma once
// Start-up of the rooms' kind: its texts declared and its exporter and importer registered in the
// table of kinds ("Salles"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_salles();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesSalles();

} // namespace orv
