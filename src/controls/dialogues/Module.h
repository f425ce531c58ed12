#pragma once
// Start-up of the message boxes.

namespace orv {

// The skinned routines become the defaults of the one road (once).
void InitialiserModule_controls_dialogues();

} // namespace orv
