// Start-up of the rounded forms: explicit, once.

#include "controls/formes/Module.h"

#include "controls/formes/FormulaireApplication.h"
#include "controls/skin/GestionSkin.h"

namespace orv {

void InitialiserModule_controls_formes()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    DefinirCreationFormulaireParDefaut(&CreerFormulaireApplication);
}

} // namespace orv
