#pragma once

namespace orv {

// Start-up of the users base management library: the libraries below it. Idempotent.
void InitialiserModule_data_utilisateurs();

} // namespace orv
