#pragma once

namespace orv {

// Start-up of the service base classes: the libraries below them, then the results read back by
// name. Idempotent.
void InitialiserModule_data_services();

} // namespace orv
