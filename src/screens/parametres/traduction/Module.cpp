// Start-up of the label customisation: explicit, once.

#include "screens/parametres/traduction/Module.h"

#include "screens/parametres/traduction/LibellesPersonnalisables.h"

namespace orv {

void InitialiserModule_screens_parametres_traduction()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    TLibellesPersonnalisables::DeclarerResourceStrings();
}

} // namespace orv
