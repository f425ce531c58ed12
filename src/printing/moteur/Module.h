#pragma once

namespace orv {

// Start-up of the report engine: the print blocks, then the engine's texts. Idempotent.
void InitialiserModule_printing_moteur();

} // namespace orv
