/*
 * Finds a course type's text in Apports by linear search; the first match wins.
 */
#include "screens/impression/rapports/LigneMatiereImp.h"

namespace orv {

QString TLigneMatiereImp::Apport(uint32_t ATypologie) const
{
    for (const auto& [type, texte] : Apports)
        if (type == ATypologie)
            return texte;
    return {};
}

} // namespace orv
