#pragma once

namespace orv {

// Start-up of the cursus services: the libraries below them. Idempotent.
void InitialiserModule_services_cursus();

} // namespace orv
