#pragma once
// Start-up of the time values library: the settings of the times unit, week sets and durations
// declared to the registries by type, the duration-reading error known by class name.
// Idempotent.

namespace orv {

void InitialiserModule_values_temps();

} // namespace orv
