#pragma once

namespace orv {

// Declares the resource strings of the settings windows; once.
void InitialiserModule_display_parametres();
// The declaration itself, again after a test reset the modules.
void DeclarerResourceStringsParametres();

} // namespace orv
