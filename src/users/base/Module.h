#pragma once

namespace orv {

// Start-up of the users base: the libraries below it. Idempotent.
void InitialiserModule_users_base();

} // namespace orv
