#pragma once
// Start-up of the serialisation library: declares the classes readers must find by name
// (formats, results, serialisable exceptions, serialisable streams) and the default
// comparers and serialisers by type. Idempotent.

namespace orv {

void InitialiserModule_core_serialisation();

} // namespace orv
