#pragma once

namespace orv {

// Start-up of the stored parameter blocks: the libraries below them. Idempotent.
void InitialiserModule_storage_parametres();

} // namespace orv
