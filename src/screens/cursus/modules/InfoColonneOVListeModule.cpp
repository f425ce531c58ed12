#include "screens/cursus/modules/InfoColonneOVListeModule.h"

#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/MondeListeModules.h"

// After the kind's headers: the column's members, instantiated below for the modules.
#include "screens/cursus/listes/InfoColonneOVListeCursusModulesCorps.h"

namespace orv {

template class TInfoColonneOVListeCursusModules<TGenreListeModules>;

} // namespace orv
