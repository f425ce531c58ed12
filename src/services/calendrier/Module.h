#pragma once

namespace orv {

// Start-up of the call, calendar and public-holiday services: the course service below them, then
// the calendar refusal registered by name. Idempotent.
void InitialiserModule_services_calendrier();

} // namespace orv
