#pragma once

namespace orv {

// Start-up of the message templates and sent letters library: the external files and the
// in-memory tables below it. Idempotent.
void InitialiserModule_domain_messages();

} // namespace orv
