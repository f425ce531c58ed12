#pragma once
// TInfoColonneOVListeModule: one column of the module list, the curriculum list's column
// (TInfoColonneOVListeCursusModules) over modules: the name of a module without subject in red,
// the duration centred, the cursus the module belongs to.
//
//   auto col = FairePossede<TInfoColonneOVListeModule>(TParametresColonneListeModule{
//       table, liste, monde, panelFamille, TypeColonneModule::ColModuleLibelle, infos, 50, hint, true, apres});
//
// Threads: the user-interface thread only.

#include "screens/cursus/listes/InfoColonneOVListeCursusModules.h"
#include "screens/cursus/modules/EcrListeModule.h"

namespace orv {

using TParametresColonneListeModule = TParametresColonneListeCursusModules<TGenreListeModules>;

extern template class TInfoColonneOVListeCursusModules<TGenreListeModules>;

using TInfoColonneOVListeModule = TGenreListeModules::TColonne;

} // namespace orv
