#pragma once

namespace orv {

// Lets the settings window's test buttons open the display tests window; once.
void InitialiserModule_display_parcours();

} // namespace orv
