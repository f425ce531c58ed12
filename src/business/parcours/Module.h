#pragma once

namespace orv {

// Start-up of the walkers: the libraries below them, then the course walk of the value
// containers served by the open base (ServicesParcoursCours.h). Idempotent.
void InitialiserModule_business_parcours();

} // namespace orv
