#pragma once

namespace orv {

// Start-up of the print preview: the report targets, then the preview's texts. Idempotent.
void InitialiserModule_screens_impression_apercu();

} // namespace orv
