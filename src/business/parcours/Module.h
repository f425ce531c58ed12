#pragma once

namespace orv {

// Start-up of the walkers: the libraries below them. Idempotent.
void InitialiserModule_business_parcours();

} // namespace orv
