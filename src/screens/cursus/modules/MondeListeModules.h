#pragma once
// IMondeListeModules: the curriculum list's world over modules (IMondeListeCursusModules). The
// program answers it over the open base (app/mondes/modules); tests over a small base and
// recording fakes.
//
// Threads: the user-interface thread only.

#include "screens/cursus/listes/MondeListeCursusModules.h"
#include "screens/cursus/modules/ColonnesModules.h"

namespace orv {

struct TContexteAffichageListeModule;

struct IMondeListeModules
    : IMondeListeCursusModules<TypeColonneModule, TContexteAffichageListeModule, TypeGenreFamilles::GF_Modules>
{
};

} // namespace orv
