// Start-up of the display tests: the settings window's buttons reach the tests window, which
// prints through the catalogue the program installs.

#include "display/parcours/Module.h"

#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parcours/ContexteTestsAffichage.h"

namespace orv {

void InitialiserModule_display_parcours()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    // Without a catalogue until the program hands its own.
    InstallerAccesTestsAffichage(nullptr);
}

} // namespace orv
