/*
 * Only passes the base class its rows, labels, course types and the three fixed columns with their
 * widths in W.
 */
#include "screens/impression/cursus/ListeMatieresCursus.h"

namespace orv {

TListeMatieresCursus::TListeMatieresCursus(const std::vector<uint32_t>& ACursus, const TSourceDetailCursus& ASource,
                                           bool ABlocsEntiers)
    : TListeMatieresDe(ACursus, ASource.Types, ASource.LibelleCursus,
                       {{KColonneModule, 4}, {KColonneMatiere, 4}, {KColonneNature, 2}}, ABlocsEntiers, ASource.Lignes)
{
}

} // namespace orv
