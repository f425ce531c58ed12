#pragma once

namespace orv {

// Start-up of the verification of bases: the libraries below it, then the procedure by which
// the application switches the background verification service on and off. Idempotent.
void InitialiserModule_data_verification();

} // namespace orv
