#pragma once

namespace orv {

// Start-up of the reference-data services: the libraries below them. Idempotent.
void InitialiserModule_services_referentiel();

} // namespace orv
