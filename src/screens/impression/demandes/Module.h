#pragma once
// Start-up of the booking-request prints: explicit, once.

namespace orv {

void InitialiserModule_screens_impression_demandes();

} // namespace orv
