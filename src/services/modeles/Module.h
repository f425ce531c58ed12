#pragma once

namespace orv {

// Start-up of the template, weighting and course-type services: the course service below them.
// Idempotent.
void InitialiserModule_services_modeles();

} // namespace orv
