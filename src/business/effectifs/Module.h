#pragma once

namespace orv {

// Start-up of the head-count and course-week rules: the libraries below them, then the reset of
// the computed head-count cache given to the reset fixture of the timetable base. Idempotent.
void InitialiserModule_business_effectifs();

} // namespace orv
