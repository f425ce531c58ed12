#pragma once
// TListeMatieresModules: one printed list of the subjects of modules: the detail lines of its
// modules, with the subject (4 W) and nature (2 W) columns fixed on the left of every page and
// the credits and course-type columns walked over the pages as TListeMatieresParType lays them.
//
//   auto l = FairePossede<TListeMatieresModules>(modules, source, true);   // whole blocks
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ListeMatieresParType.h"
#include "screens/impression/rapports/SourceModulesImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatieresModules : public TListeMatieresDe<TLigneMatiereModuleImp>
{
public:
    // Column identifiers; the course type of rank k is KColonneType + k.
    static constexpr int32_t KColonneMatiere = 0;
    static constexpr int32_t KColonneNature = 1;
    static constexpr int32_t KColonneECTS = 2;
    static constexpr int32_t KColonneType = 3;

    // The source outlives the list.
    TListeMatieresModules(const std::vector<uint32_t>& AModules, const TSourceMatieresModules& ASource, bool ABlocsEntiers);
};

} // namespace orv
