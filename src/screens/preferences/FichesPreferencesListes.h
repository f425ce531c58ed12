#pragma once
// Registers the eight list preference pages (subjects, cursus and modules, teachers, promotions,
// students, groupings, rooms, courses) under their class names, so that the preferences window
// shows them; each page is made over the context the provider answers for the open base (none:
// the registry's placeholder).
//
//   EnregistrerFichesPreferencesListes(TRegistreClassesCadres::Programme(), [this] { return contexte(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TRegistreClassesCadres;
struct TContextePreferencesListes;

using TFournisseurPreferencesListes = std::function<TContextePreferencesListes*()>;

void EnregistrerFichesPreferencesListes(TRegistreClassesCadres& ARegistre, TFournisseurPreferencesListes AContexte);
void RetirerFichesPreferencesListes(TRegistreClassesCadres& ARegistre);

} // namespace orv
