#pragma once

namespace orv {

// Registers the service results by name and the reset of the wrappers' process-wide flag; calls
// the initialisers of the libraries below first. Idempotent.
void InitialiserModule_business_services();

} // namespace orv
