#pragma once
// Start-up of the cursus prints: explicit, once.

namespace orv {

void InitialiserModule_screens_impression_cursus();

} // namespace orv
