#pragma once

namespace orv {

// Start-up of the calendar rules: the libraries below them, and the reset of their user
// setting with the base's globals. Idempotent.
void InitialiserModule_business_calendriers();

} // namespace orv
