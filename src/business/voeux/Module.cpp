// Start-up of the wishes and unavailabilities: explicit, in dependency order, once.

#include "business/voeux/Module.h"

#include "business/voeux/VoeuxEtIndispo.h"
#include "timetable/base/Module.h"

namespace orv {

void InstallerFabriqueVoeuxEtIndispo()
{
    DefinirFabriqueVoeuxEtIndispo([](TParametresTemps* ATemps, TRequetesCours* ARequetesCours,
                                     TRequetesRessources* ARequetesRessources, TXiDisponibiliteCours* ACours,
                                     TXiDisponibiliteRessource* ARessources) {
        // The constructor takes its arguments in another order than the factory: after ATemps, the
        // remaining four are reversed. Keep both lists in step when changing either.
        return IPtr<IVoeuxEtIndispo>(
            CreerPartage<TVoeuxEtIndispo>(ATemps, ARessources, ACours, ARequetesRessources, ARequetesCours));
    });
}

void InitialiserModule_business_voeux()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so a nested call during start-up returns at once instead of
    // recursing.
    initialise = true;

    InitialiserModule_timetable_base();
    InstallerFabriqueVoeuxEtIndispo();
}

} // namespace orv
