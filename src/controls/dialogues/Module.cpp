// Start-up of the message boxes: the skinned routines become the defaults of the one road.

#include "controls/dialogues/OzmMessageSkinne.h"

namespace orv {

void InitialiserModule_controls_dialogues()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    DefinirOzmMessageParDefaut(&OzmMessageParDefautSkinne, &OzmMessageAvecDelaiParDefautSkinne);
}

} // namespace orv
