#pragma once

namespace orv {

// Registers the layouts of the stored person tables; once, after the modules it builds on.
void InitialiserModule_storage_personnes();

} // namespace orv
