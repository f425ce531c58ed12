#pragma once

namespace orv {

// Start-up of the sites library: the libraries below it (the sites themselves are built over the
// base in hand and need no set-up). Idempotent.
void InitialiserModule_business_sites();

} // namespace orv
