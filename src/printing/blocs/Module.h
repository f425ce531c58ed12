#pragma once

namespace orv {

// Start-up of the print blocks: the print options, then the blocks' texts. Idempotent.
void InitialiserModule_printing_blocs();

} // namespace orv
