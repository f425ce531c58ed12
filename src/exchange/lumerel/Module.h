#pragma once
// Start-up of the export to Lumerel: its resource strings declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_lumerel();

} // namespace orv
