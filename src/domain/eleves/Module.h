#pragma once

namespace orv {

// Start-up of the students library: the resources, reference and message tables below it.
// Idempotent.
void InitialiserModule_domain_eleves();

} // namespace orv
