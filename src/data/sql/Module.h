#pragma once

namespace orv {

// Start-up of the SQL structures and key translation library (the containers and week sets
// below it). Idempotent.
void InitialiserModule_data_sql();

} // namespace orv
