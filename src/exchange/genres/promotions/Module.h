#pragma once
// Start-up of the promotions' kind: its texts declared and its exporter and importer registered
// in the table of kinds ("Promotions"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_promotions();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesPromotions();

} // namespace orv
