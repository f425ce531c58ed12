#pragma once
// Opens the settings window on the families page (branch "AUT", tab "FAMILLE") and returns once
// the window is closed; nothing while no settings window is registered.

namespace orv {

void AfficherParametresFamilles();

} // namespace orv
