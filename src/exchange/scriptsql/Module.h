#pragma once

namespace orv {

// Start-up of the SQL script export: its resource strings declared. Idempotent.
void InitialiserModule_exchange_scriptsql();

} // namespace orv
