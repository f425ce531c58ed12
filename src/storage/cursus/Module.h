#pragma once

namespace orv {

// Registers the layouts of the stored curriculum tables; once, after the modules it builds on.
void InitialiserModule_storage_cursus();

} // namespace orv
