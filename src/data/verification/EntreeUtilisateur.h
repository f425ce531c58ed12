#pragma once
// Giving way to the user. Background checks run in the idle moments of the event loop, one piece
// at a time; when the user typed, clicked, moved the mouse or turned the wheel since the last
// piece, the next one stops at its first opportunity so that the program stays responsive. Qt
// has no public query of pending input, so an event filter on the application raises a flag as
// such events are delivered, and a check that gives way takes the flag down:
//
//   InstallerFiltreEntreeUtilisateur();        // once a Qt application exists
//   if (PrendreEntreeUtilisateur()) ...        // give way (the flag is cleared)

namespace orv {

// Whether input came since the flag was last cleared.
bool EntreeUtilisateurEnAttente();
// The same, clearing the flag.
bool PrendreEntreeUtilisateur();
void EffacerEntreeUtilisateur();
// Raises the flag (the filter does it for each key, mouse and wheel event).
void SignalerEntreeUtilisateur();
// Installs the filter on the Qt application (nothing without one; once).
void InstallerFiltreEntreeUtilisateur();

} // namespace orv
