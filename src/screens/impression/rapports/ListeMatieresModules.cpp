#include "screens/impression/rapports/ListeMatieresModules.h"

namespace orv {

TListeMatieresModules::TListeMatieresModules(const std::vector<uint32_t>& AModules, const TSourceMatieresModules& ASource,
                                             bool ABlocsEntiers)
    : TListeMatieresParType(AModules, ASource.Types, ASource.LibelleModule, {{KColonneMatiere, 4}, {KColonneNature, 2}},
                            ABlocsEntiers)
{
    if (ASource.Lignes)
        FLignes = ASource.Lignes(Ressources());
    NombreElementsVertical = int32_t(FLignes.size());
}

} // namespace orv
