#pragma once
// Start-up of the statutory-base kind: its texts declared and its exporter and importer
// registered in the table of kinds ("BaseStat"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_basestatutaire();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesBaseStatutaire();

} // namespace orv
