#pragma once
// Start-up of the timetable import and export bases: the report's sentences and the messages of
// the kinds' codes declared, the options known by their class name. Idempotent.

namespace orv {

void InitialiserModule_exchange_ov_base();

} // namespace orv
