#pragma once
// Start-up of the personalised subjects' kind: its texts declared and its exporter and importer
// registered in the table of kinds ("MatPerso"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_matieresperso();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesMatieresPerso();

} // namespace orv
