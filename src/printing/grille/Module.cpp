// Start-up of the printed grids: explicit, once.

#include "printing/grille/Module.h"

#include "printing/grille/Messages.h"
#include "printing/moteur/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsGrilleImpression()
{
    // The list names the five strings of Messages.h one by one; a string added there has to be
    // added here too.
    TModulesProcessus::DeclarerResourceStrings({&RenvoisCours_RS_Suite, &ImprimableGrille_RS_AucunCours,
                                                &ImprimableGrille_RS_RenvoisIllisibles,
                                                &ImprimableGrille_RS_InterrompreOperation,
                                                &ImprimableGrille_RS_InterruptionRenvois});
}

void InitialiserModule_printing_grille()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the two calls, so that a call coming back here while they run returns at once.
    initialise = true;
    InitialiserModule_printing_moteur();
    DeclarerResourceStringsGrilleImpression();
}

} // namespace orv
