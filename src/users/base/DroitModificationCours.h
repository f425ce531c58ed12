#pragma once
// The connected user's right to modify courses, as the course checks of the solver ask it
// (IDroitModificationCours, registered in the extension registry). Start-up registers it once
// the users base is open and withdraws it at the end; without it the checks refuse every change.

namespace orv {

void EnregistrerDroitModificationCours();
void RetirerDroitModificationCours();

} // namespace orv
