#pragma once
// Start-up of the value containers: declares the serialisable classes readers must find by
// name (index tables, results over arrays). Idempotent.

namespace orv {

void InitialiserModule_values_conteneurs();

} // namespace orv
