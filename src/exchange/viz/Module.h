#pragma once
// Start-up of the vIZ course export: its texts declared and its kind's class registered.
// Idempotent.

namespace orv {

void InitialiserModule_exchange_viz();

} // namespace orv
