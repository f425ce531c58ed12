#pragma once

namespace orv {

// Start-up of the resources library: the reference tables below it. Idempotent.
void InitialiserModule_domain_ressources();

} // namespace orv
