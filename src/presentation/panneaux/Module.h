#pragma once

namespace orv {

// Start-up of the week panel: the libraries below it, and the reset of its process-wide state
// with the base's globals. Idempotent.
void InitialiserModule_presentation_panneaux();

} // namespace orv
