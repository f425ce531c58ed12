#pragma once

namespace orv {

// Start-up of the head-count and course-week rules: the libraries below them, then the handler
// that has each base's computed head-counts follow its opening and closing. Idempotent.
void InitialiserModule_business_effectifs();

} // namespace orv
