#pragma once
// Start-up of the exports of what the displays show: their texts declared and their exporters
// registered in the table of kinds. Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_affichages();

// The registrations alone, again (tests that emptied the registry).
void EnregistrerTypesAffichages();

} // namespace orv
