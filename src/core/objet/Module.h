#pragma once
// Start-up of the object model library; call it before using its registries. Idempotent.

namespace orv {

void InitialiserModule_core_objet();

} // namespace orv
