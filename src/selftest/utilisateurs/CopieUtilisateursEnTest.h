#pragma once
// The users-base tests run on a copy of the users file, loaded by a users-base manager of their
// own: the live users base and its file are never changed, and an account a failed clean-up
// leaves goes with the copy.
//
//   ExecuterSurCopieUtilisateurs(*DonnerGestionBaseUtilisateurs(), [](TBaseXiUtilisateursOV& ACopie) { ... });
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

class TBaseXiUtilisateursOV;
struct IGestionBaseUtilisateurs;

// False, with nothing run, when the copy could not be made or loaded. The copy is never written
// back; its folder (under ADossierTemporaire, or the system's temporary folder) is removed after.
bool ExecuterSurCopieUtilisateurs(IGestionBaseUtilisateurs& ALive,
                                  const std::function<void(TBaseXiUtilisateursOV&)>& ALancer,
                                  const QString& ADossierTemporaire = {});

} // namespace orv
