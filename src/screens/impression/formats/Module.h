#pragma once

namespace orv {

// Start-up of the print format dialog: its texts. Idempotent.
void InitialiserModule_screens_impression_formats();

} // namespace orv
