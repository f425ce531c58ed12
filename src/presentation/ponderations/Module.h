#pragma once

namespace orv {

// Start-up of the weighting rules: the libraries below them, and the reset of their user
// setting and dialog with the base's globals. Idempotent.
void InitialiserModule_presentation_ponderations();

} // namespace orv
