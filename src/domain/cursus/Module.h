#pragma once

namespace orv {

// Start-up of the curriculum library: the libraries below it. Idempotent.
void InitialiserModule_domain_cursus();

} // namespace orv
