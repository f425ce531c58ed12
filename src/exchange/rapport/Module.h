#pragma once
// Start-up of the import report, the sources with field selection and the error statuses: the
// report's resource strings declared, the error status known by its class name. Idempotent.

namespace orv {

void InitialiserModule_exchange_rapport();

} // namespace orv
