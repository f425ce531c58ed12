#pragma once
// Closing the open base from the interface: the question on unsaved changes, then the closing
// exports and the close. The main window's closing and the "Fermer la base" command pass
// AAvecExportsFermeture; opening another base, creating, converting and changing the connection
// close without the closing exports.
//
//   if (!FermerBaseAvecConfirmation(true)) return;   // the user cancelled, or the save failed

namespace orv {

// True when the base may be closed: nothing unsaved, a user in consultation, "No", or "Yes" and
// the save succeeded. A failed save keeps the base open (false), so its changes are not lost.
bool DemanderEnregistrementSession();
bool FermerBaseAvecConfirmation(bool AAvecExportsFermeture);
// Whether the work session of the open base holds unsaved changes.
bool LaSessionDeTravailEstModifiee();

} // namespace orv
