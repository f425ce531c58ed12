#pragma once
// Start-up of the standard import and export fields: their resource strings declared to the
// program's module. Idempotent.

namespace orv {

void InitialiserModule_exchange_champs();

} // namespace orv
