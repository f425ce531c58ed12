#pragma once
// Start-up of the automatic export to Lumerel's dialog: its resource strings declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_lumerel_dialogues();

} // namespace orv
