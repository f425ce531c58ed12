#pragma once
// Start-up of the printed grids: explicit, once.

namespace orv {

void InitialiserModule_printing_grillesimprimees();

} // namespace orv
