#pragma once

namespace orv {

// Start-up of the student and parent services: the libraries below them. Idempotent.
void InitialiserModule_services_personnes();

} // namespace orv
