#pragma once

namespace orv {

// The main window's library and the tabs' below it: their resource strings.
void InitialiserModule_display_principal();

} // namespace orv
