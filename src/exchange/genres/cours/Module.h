#pragma once
// Start-up of the course kind: its texts declared and its exporter and importer registered in
// the table of kinds ("Cours"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_cours();

} // namespace orv

namespace orv {

// The two registrations alone, again (tests that emptied the registry).
void EnregistrerTypesCours();

} // namespace orv
