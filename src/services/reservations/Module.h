#pragma once

namespace orv {

// Start-up of the booking-request service: the service frame below it, then its information
// result registered by name. Idempotent.
void InitialiserModule_services_reservations();

} // namespace orv
