#pragma once
// Start-up of the parents' kind: its texts declared and its exporter and importer registered in
// the table of kinds ("Parents"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_parents();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesParents();

} // namespace orv
