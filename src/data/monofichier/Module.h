#pragma once

namespace orv {

// Start-up of the single-file base library: the libraries below it. Idempotent.
void InitialiserModule_data_monofichier();

} // namespace orv
