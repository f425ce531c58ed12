#pragma once
// The tests that change a base run on a copy of it, never on the user's base: the user's base
// closed (the question on unsaved changes is the user's, the tests save nothing), its file
// copied into a folder of its own under the temporary folder, the copy opened as the current
// base, the tests run, the copy closed and removed, the user's base opened again.
//
//   ExecuterSurCopieBaseCourante([] { TTestAutoParametresBase::Lancer(); });
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

// False, with nothing run, when no base is open, the user kept the base open, or the copy could
// not be made or opened; the user's base is opened again in every case where it was closed.
// AApresFermeture runs once the user's base is closed, before the copy opens (the configuration
// of a run, which may open a test base of its own: it is closed without saving).
// ADossierTemporaire: where the copy's folder goes (empty: the program's temporary folder).
bool ExecuterSurCopieBaseCourante(const std::function<void()>& ALancer,
                                  const std::function<void()>& AApresFermeture = {},
                                  const QString& ADossierTemporaire = {});

} // namespace orv
