#pragma once

namespace orv {

// Start-up of what a printed grid is made of: the printed grids, then this layer's texts.
// Idempotent.
void InitialiserModule_printing_communs();

} // namespace orv
