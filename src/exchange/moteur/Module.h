#pragma once
// Start-up of the import/export engine: the format options known by class name. Idempotent.

namespace orv {

void InitialiserModule_exchange_moteur();

} // namespace orv
