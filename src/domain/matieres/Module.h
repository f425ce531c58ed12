#pragma once

namespace orv {

// Start-up of the subjects library: the reference tables and the time grid below it.
// Idempotent.
void InitialiserModule_domain_matieres();

} // namespace orv
