#pragma once
// TChangementDeLangueOV::AppliquerLaLangue: the interface switched to a language. Asked for the
// language in use while the base has no customised word, it only strips the tags of the texts.
// Otherwise, behind a waiting box, it reloads that language's module with the base's words
// applied, then has every cached text of the interface taken again and stores the language now
// in use in the user's settings; a module that is missing or cannot be loaded leaves the texts
// and the stored language as they were and is told. The waiting box is hidden whatever happens;
// a refresh step that raises is passed on once the box is gone.
//
//   TContexteChangementDeLangue c = …;      // the program's, or the tests' spies
//   TChangementDeLangueOV::AppliquerLaLangue(TypeChoixLangue::CL_LangueAnglais, c);
//
// Threads: the user-interface thread only.

#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

struct TContexteChangementDeLangue
{
    // The language of the texts in force.
    std::function<TypeChoixLangue()> LangueEnCours;
    // The open base has customised words (none between bases).
    std::function<bool()> AvecPersonnalisations;
    // The file of a language's module, and whether it is there.
    std::function<QString(TypeChoixLangue)> FichierModule;
    std::function<bool(const QString&)> FichierExiste;
    // The tags removed from every text, nothing reloaded.
    std::function<void()> EnleverTousLesTags;
    // The module of the language loaded with the base's words applied (menus refreshed); false
    // when it could not be loaded.
    std::function<bool(TypeChoixLangue)> AppliquerModificationTraduction;
    // Every text the interface keeps taken again, in order (menus, engines, context menu,
    // column titles, quick buttons, week panel, pictures…).
    std::vector<std::function<void()>> RafraichirTextes;
    // The language stored in the user's settings.
    std::function<void(TypeChoixLangue)> StockerLangue;
    // The waiting box with its caption, and its end.
    std::function<void(const QString&)> AfficherAttente;
    std::function<void()> MasquerAttente;
    // An alert in a message box.
    std::function<void(const QString&)> Alerter;
};

namespace TChangementDeLangueOV {

// True when the interface is in the language asked for afterwards.
bool AppliquerLaLangue(TypeChoixLangue ALangue, const TContexteChangementDeLangue& AContexte);

} // namespace TChangementDeLangueOV

} // namespace orv
