#pragma once

namespace orv {

// Start-up of the print options: the drawing library, then the options' texts. Idempotent.
void InitialiserModule_printing_options();

} // namespace orv
