#pragma once

namespace orv {

// Start-up of the confirmation boxes: the libraries below them, and the reset of the user's
// settings and box states with the base's globals. Idempotent.
void InitialiserModule_presentation_confirmations();

} // namespace orv
