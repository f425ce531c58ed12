#pragma once

namespace orv {

// Start-up of the letter, mail and SMS services: the libraries below them. Idempotent.
void InitialiserModule_services_messages();

} // namespace orv
