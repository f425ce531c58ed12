#pragma once

namespace orv {

// Start-up of the walkers: the libraries below them. Idempotent. (The course walk of the value
// containers is served by an instance over the base walked, ServicesParcoursCours.h.)
void InitialiserModule_business_parcours();

} // namespace orv
