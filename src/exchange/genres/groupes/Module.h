#pragma once
// Start-up of the groups' kind: its texts declared and its exporter and importer registered in the
// table of kinds ("Groupes"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_groupes();

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesGroupes();

} // namespace orv
