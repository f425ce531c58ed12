#pragma once

namespace orv {

// Start-up of the rounded forms: the skin managers make the application's forms through the
// forms' own creation. Idempotent.
void InitialiserModule_controls_formes();

} // namespace orv
