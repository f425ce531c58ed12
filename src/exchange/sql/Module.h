#pragma once
// Start-up of the SQL import source: its texts declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_sql();

} // namespace orv
