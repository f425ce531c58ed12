#pragma once

namespace orv {

// Start-up of the absence list print dialog: the list printing, then its texts. Idempotent.
void InitialiserModule_printing_absences();

} // namespace orv
