#pragma once

namespace orv {

// Start-up of the list cells: the libraries below them, and the reset of the list settings
// with the base's globals. Idempotent.
void InitialiserModule_presentation_cellules();

} // namespace orv
