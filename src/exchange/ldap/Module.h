#pragma once
// Start-up of the directory import source: its texts declared. Idempotent.

namespace orv {

void InitialiserModule_exchange_ldap();

} // namespace orv
