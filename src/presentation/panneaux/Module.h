#pragma once

namespace orv {

// Start-up of the week panel: the libraries below it. Idempotent.
void InitialiserModule_presentation_panneaux();

} // namespace orv
