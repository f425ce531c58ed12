#pragma once
// Start-up of the attendance sheet print: explicit, once.

namespace orv {

void InitialiserModule_screens_impression_absences();

} // namespace orv
