#pragma once

namespace orv {

// Start-up of the course service: the data-service base below it. Idempotent.
void InitialiserModule_services_cours();

} // namespace orv
