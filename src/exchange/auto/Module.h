#pragma once

namespace orv {

// Start-up of the scheduled text exports and imports: their resource strings declared.
// Idempotent.
void InitialiserModule_exchange_auto();

} // namespace orv
