#pragma once

namespace orv {

// Start-up of the library of base archives and compaction: the libraries below it. Idempotent.
void InitialiserModule_data_cycle();

} // namespace orv
