#pragma once

namespace orv {

// Start-up of the print preview: the report targets, then the preview's texts. Idempotent.
void InitialiserModule_printing_apercu();

} // namespace orv
