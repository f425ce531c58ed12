#pragma once

namespace orv {

// Start-up of the parameter blocks library: the typed values and SQL structures below it, then
// the block classes, known by name. Idempotent.
void InitialiserModule_domain_parametres();

} // namespace orv
