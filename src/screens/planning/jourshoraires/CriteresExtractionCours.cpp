/*
 * Time ranges count as chosen once one flag is true; an empty list has none.
 */
#include "screens/planning/jourshoraires/CriteresExtractionCours.h"

#include <algorithm>

namespace orv {

bool TCriteresExtractionCours::AvecPlages() const
{
    return std::find(Plages.begin(), Plages.end(), true) != Plages.end();
}

} // namespace orv
