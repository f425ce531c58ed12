#pragma once

namespace orv {

// Start-up of the timetable base: the libraries below it, its classes, and the factory of the
// globals manager that the application object installs in the list of bases. Idempotent.
void InitialiserModule_timetable_base();

} // namespace orv
