#pragma once

namespace orv {

// Start-up of the print formats and attached documents library: the external files and the
// resources below it. Idempotent.
void InitialiserModule_domain_documents();

} // namespace orv
