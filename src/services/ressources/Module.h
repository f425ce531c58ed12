#pragma once

namespace orv {

// Start-up of the resource services: the libraries below them. Idempotent.
void InitialiserModule_services_ressources();

} // namespace orv
