#pragma once
// Start-up of the dBase files: their resource strings declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_dbase();

} // namespace orv
