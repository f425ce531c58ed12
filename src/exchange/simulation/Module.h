#pragma once
// Start-up of the import preview: its resource strings declared to the program's module, after
// those of the fields it reads. Idempotent.

namespace orv {

void InitialiserModule_exchange_simulation();

} // namespace orv
