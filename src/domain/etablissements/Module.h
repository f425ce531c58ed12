#pragma once

namespace orv {

// Start-up of the establishments library: the resources tables below it and the resource
// strings of the establishments. Idempotent.
void InitialiserModule_domain_etablissements();

} // namespace orv
