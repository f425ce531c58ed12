#pragma once

namespace orv {

// Start-up of the time grid library: the parameter blocks and the translation layer below it,
// then the time grid block, its exception and the texts of positions. Idempotent.
void InitialiserModule_domain_temps();

} // namespace orv
