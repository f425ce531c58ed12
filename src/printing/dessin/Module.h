#pragma once

namespace orv {

// Start-up of the drawing library: the texts of the print failures and of the documents of a
// print job. Idempotent.
void InitialiserModule_printing_dessin();

} // namespace orv
