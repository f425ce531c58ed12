#pragma once

namespace orv {

// Start-up of the in-memory base: the libraries below it. Idempotent.
void InitialiserModule_data_basexi();

} // namespace orv
