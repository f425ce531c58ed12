#pragma once

namespace orv {

// Start-up of the library of the support mail: the libraries below it. Idempotent.
void InitialiserModule_app_assistance();

} // namespace orv
