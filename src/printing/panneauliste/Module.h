#pragma once

namespace orv {

// Start-up of the list print panels: their texts. Idempotent.
void InitialiserModule_printing_panneauliste();

} // namespace orv
