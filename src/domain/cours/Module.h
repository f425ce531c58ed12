#pragma once

namespace orv {

// Start-up of the courses library: the libraries below it, then the texts of the kinds of
// administrators. Idempotent.
void InitialiserModule_domain_cours();

} // namespace orv
