#pragma once

namespace orv {

// Start-up of the report targets: the report engine, then the targets' texts. Idempotent.
void InitialiserModule_printing_cibles();

} // namespace orv
