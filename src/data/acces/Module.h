#pragma once

namespace orv {

// Start-up of the client-side service access: the libraries below it. Idempotent.
void InitialiserModule_data_acces();

} // namespace orv
