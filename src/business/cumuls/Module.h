#pragma once

namespace orv {

// Start-up of the occupation figures and cumulations: the libraries below them, and the reset
// of their process-wide state with the base's globals. Idempotent.
void InitialiserModule_business_cumuls();

} // namespace orv
