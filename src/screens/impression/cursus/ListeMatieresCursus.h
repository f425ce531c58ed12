#pragma once
// TListeMatieresCursus: one printed list of the cursus detail: the rows of its cursus (modules
// and their subjects), with the module (4 W), subject (4 W) and nature (2 W) columns fixed on
// the left of every page and the credits and course-type columns walked over the pages as
// TListeMatieresParType lays them.
//
//   auto l = FairePossede<TListeMatieresCursus>(cursus, source, true);   // whole blocks
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ListeMatieresParType.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatieresCursus : public TListeMatieresDe<TLigneDetailCursusImp>
{
public:
    // Column identifiers; the course type of rank k is KColonneType + k.
    static constexpr int32_t KColonneModule = 0;
    static constexpr int32_t KColonneMatiere = 1;
    static constexpr int32_t KColonneNature = 2;
    static constexpr int32_t KColonneECTS = 3;
    static constexpr int32_t KColonneType = 4;

    // The source outlives the list.
    TListeMatieresCursus(const std::vector<uint32_t>& ACursus, const TSourceDetailCursus& ASource, bool ABlocsEntiers);
};

} // namespace orv
