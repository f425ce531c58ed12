#pragma once
// Start-up of the object model library; call it before using its registries. Idempotent.

namespace orv {

void InitialiserModule_core_objet();

// Test support, for the object model's own tests: releases the meta-information table and
// registers again what InitialiserModule_core_objet registered, so that a test starts from the
// table the program starts with. Entries of the libraries above are not put back: never call
// it from their tests, nor from the program.
void ReinitialiserModule_core_objet();

} // namespace orv
