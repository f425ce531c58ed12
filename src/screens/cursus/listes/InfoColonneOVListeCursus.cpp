#include "screens/cursus/listes/InfoColonneOVListeCursus.h"

#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/MondeListeCursus.h"

// After the kind's headers: the column's members, instantiated below for the cursus.
#include "screens/cursus/listes/InfoColonneOVListeCursusModulesCorps.h"

namespace orv {

template class TInfoColonneOVListeCursusModules<TGenreListeCursus>;

} // namespace orv
