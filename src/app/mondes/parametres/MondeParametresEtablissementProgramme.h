#pragma once
// The establishment settings pages' world in the program: the open base's time grid, lunch-break
// and half-day parameters and sites, written through its services, the connected user's rights,
// the program's boxes and colour dialog, the refresh of the current display and of the lists'
// site columns. Its family of screens (CreerEcransParametresEtablissement) makes one for the
// program's life and hands it to the pages' factories; it reads the base the source answers at
// each call and keeps none.
//
//   (void)familles.Ajouter(FairePossede<TEcransPermanents<IMondeParametresEtablissement, ...>>(
//       registre, CreerMondeParametresEtablissementProgramme([&familles] { return familles.Base(); })));
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"

#include <memory>

namespace orv {

// ABase answers the open base (null between bases).
Possede<IMondeParametresEtablissement> CreerMondeParametresEtablissementProgramme(TSourceBase ABase);

} // namespace orv
