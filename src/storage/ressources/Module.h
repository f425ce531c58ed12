#pragma once

namespace orv {

// Registers the layouts of the stored resource tables; once, after the modules it builds on.
void InitialiserModule_storage_ressources();

} // namespace orv
