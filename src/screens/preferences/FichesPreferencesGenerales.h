#pragma once
// Registers the general display, print, language and the two planning preference pages under
// their class names, so that the preferences window shows them. Each page is made over the context the
// provider answers for the open base; without one, or without what that page needs (the user's
// settings, the common print options, the planning settings and block lines, the language switch), the display keeps
// the registry's placeholder.
//
//   EnregistrerFichesPreferencesGenerales(TRegistreClassesCadres::Programme(), [this] { return contexte(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class IMondePreferenceCouleur;
class TRegistreClassesCadres;
struct TContextePreferencesGenerales;

using TFournisseurPreferencesGenerales = std::function<TContextePreferencesGenerales*()>;

void EnregistrerFichesPreferencesGenerales(TRegistreClassesCadres& ARegistre,
                                           TFournisseurPreferencesGenerales AContexte);
// The colour page over the world the provider answers (none: the placeholder).
void EnregistrerFramePreferenceCouleur(TRegistreClassesCadres& ARegistre,
                                       std::function<IMondePreferenceCouleur*()> AMonde);
// Withdraws every page above, the colour page included.
void RetirerFichesPreferencesGenerales(TRegistreClassesCadres& ARegistre);

} // namespace orv
