#pragma once

namespace orv {

// Start-up of the data-service base: the libraries below it, then the refusals of the
// timetable base's services known by name. Idempotent.
void InitialiserModule_services_base();

} // namespace orv
