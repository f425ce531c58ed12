#pragma once
// Start-up of the links' kind: its texts declared and its importer registered in the table of
// kinds ("LiensTDOpt"). Idempotent.

namespace orv {

void InitialiserModule_exchange_genres_lienstdoptions();

// The registration alone, again (tests that emptied the registry).
void EnregistrerTypesLiensTDOptions();

} // namespace orv
