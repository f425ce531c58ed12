#pragma once

namespace orv {

// Start-up of the web publication: its texts. Idempotent.
void InitialiserModule_printing_publication();

} // namespace orv
