#pragma once
// Start-up of the time values library: the settings of the times unit. Idempotent.

namespace orv {

void InitialiserModule_values_temps();

} // namespace orv
