#pragma once

namespace orv {

// Start-up of the booking requests library: the courses tables below it. Idempotent.
void InitialiserModule_domain_reservations();

} // namespace orv
