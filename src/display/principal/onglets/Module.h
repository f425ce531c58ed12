#pragma once

namespace orv {

// Declares the tabs' resource strings; once.
void InitialiserModule_display_principal_onglets();
// The declaration itself, again after a test reset the modules.
void DeclarerResourceStringsOnglets();

} // namespace orv
