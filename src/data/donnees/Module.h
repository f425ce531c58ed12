#pragma once

namespace orv {

// Start-up of the stored data items library (the typed values below it). Idempotent.
void InitialiserModule_data_donnees();

} // namespace orv
