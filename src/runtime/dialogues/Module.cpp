// Start-up of the application's skinned dialogs: the skinned boxes become the defaults of the
// one road and the application's dialogs go through it.

#include "runtime/dialogues/DialoguesSkinnes.h"

#include "controls/dialogues/Module.h"

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_runtime_dialogues()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_runtime_application();
    InitialiserModule_controls_dialogues();
    // Lives for the whole run, as the registration does.
    static TDialoguesSkinnes dialogues;
    DefinirDialoguesApplication(&dialogues);
}

} // namespace orv
