#pragma once

namespace orv {

// Start-up of the wishes and unavailabilities: the libraries below them, then the factory the
// timetable queries use (IVoeuxEtIndispo). Idempotent.
void InitialiserModule_business_voeux();
// Installs that factory again (a test that replaced it).
void InstallerFabriqueVoeuxEtIndispo();

} // namespace orv
