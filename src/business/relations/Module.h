#pragma once

namespace orv {

// Start-up of the resource and course rules: the libraries below them, then the reset of the
// compacting lock given to the reset fixture of the timetable base. Idempotent.
void InitialiserModule_business_relations();

} // namespace orv
