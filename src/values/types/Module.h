#pragma once

namespace orv {

// Start-up of the typed values library: the parameter and array classes and their links to
// the value types. Idempotent.
void InitialiserModule_values_types();

} // namespace orv
