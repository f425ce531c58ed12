/*
 * Makes a TMondeScolariteEleveProgramme and returns it as its IMondeAppartenancesEleve interface,
 * so callers need not include the full class.
 */
#include "app/mondes/scolarite/AppartenancesEleveProgramme.h"

#include "app/mondes/scolarite/MondeScolariteEleveProgramme.h"

namespace orv {

Possede<IMondeAppartenancesEleve> CreerAppartenancesEleve(TBaseXiOV& ABase, IMondeIdentiteEleve& AIdentite)
{
    return FairePossede<TMondeScolariteEleveProgramme>(ABase, AIdentite);
}

} // namespace orv
