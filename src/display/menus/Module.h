#pragma once

namespace orv {

// Declares the resource strings of the main menus; once.
void InitialiserModule_display_menus();
// The declaration itself, again after a test reset the modules.
void DeclarerResourceStringsMenus();

} // namespace orv
