#pragma once

namespace orv {

// Start-up of the iCalendar export dialogs: their texts. Idempotent.
void InitialiserModule_screens_impression_ical();

} // namespace orv
