#pragma once

namespace orv {

// Start-up of the reference tables library: the in-memory tables and value types below it.
// Idempotent.
void InitialiserModule_domain_referentiel();

} // namespace orv
