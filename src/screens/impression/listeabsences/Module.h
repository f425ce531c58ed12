#pragma once

namespace orv {

// Start-up of the absence list print dialog: the list printing, then its texts. Idempotent.
void InitialiserModule_screens_impression_listeabsences();

} // namespace orv
