#pragma once
// TInfoColonneOVListeCursus: one column of the cursus list, the curriculum list's column
// (TInfoColonneOVListeCursusModules) over cursus: the name of a cursus without module nor
// subject in red, the duration right-aligned, the promotions that follow the cursus.
//
//   auto col = FairePossede<TInfoColonneOVListeCursus>(TParametresColonneListeCursus{
//       table, liste, monde, panelFamille, TypeColonneCursus::ColCursusLibelle, infos, 50, hint, true, apres});
//
// Threads: the user-interface thread only.

#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursusModules.h"

namespace orv {

using TParametresColonneListeCursus = TParametresColonneListeCursusModules<TGenreListeCursus>;

extern template class TInfoColonneOVListeCursusModules<TGenreListeCursus>;

using TInfoColonneOVListeCursus = TGenreListeCursus::TColonne;

} // namespace orv
