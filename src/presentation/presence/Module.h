#pragma once

namespace orv {

// Start-up of the presence column: the libraries below it, and the reset of its controls, table
// and display values with the base's globals. Idempotent.
void InitialiserModule_presentation_presence();

} // namespace orv
