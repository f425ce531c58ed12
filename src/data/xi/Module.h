#pragma once

namespace orv {

// Start-up of the in-memory tables: the libraries below them (field catalogue and comparers).
// Idempotent.
void InitialiserModule_data_xi();

} // namespace orv
