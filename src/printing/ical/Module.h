#pragma once

namespace orv {

// Start-up of the iCalendar export: its texts. Idempotent.
void InitialiserModule_printing_ical();

} // namespace orv
