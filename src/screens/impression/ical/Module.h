#pragma once

namespace orv {

// Start-up of the iCalendar export dialogs: their texts. Idempotent.
void InitialiserModule_printing_ical_dialogues();

} // namespace orv
