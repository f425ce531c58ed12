#pragma once

namespace orv {

// Start-up of the printed grids: the report engine, then the grids' texts. Idempotent.
void InitialiserModule_printing_grille();

} // namespace orv
