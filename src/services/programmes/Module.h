#pragma once

namespace orv {

// Start-up of the programme and attached-document services: the libraries below them. Idempotent.
void InitialiserModule_services_programmes();

} // namespace orv
