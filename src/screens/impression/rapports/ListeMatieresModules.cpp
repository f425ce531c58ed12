#include "screens/impression/rapports/ListeMatieresModules.h"

namespace orv {

TListeMatieresModules::TListeMatieresModules(const std::vector<uint32_t>& AModules, const TSourceMatieresModules& ASource,
                                             bool ABlocsEntiers)
    : TListeMatieresDe(AModules, ASource.Types, ASource.LibelleModule, {{KColonneMatiere, 4}, {KColonneNature, 2}},
                       ABlocsEntiers, ASource.Lignes)
{
}

} // namespace orv
