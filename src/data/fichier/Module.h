#pragma once

namespace orv {

// Start-up of the shared-file library (the serialisation library below it). Idempotent.
void InitialiserModule_data_fichier();

} // namespace orv
