// Start-up of the stored message tables: explicit, in dependency order, once.

#include "storage/messages/Module.h"

#include "domain/messages/Module.h"
#include "storage/base/Module.h"
#include "storage/messages/NetLettres.h"
#include "storage/messages/NetMailType.h"
#include "storage/messages/NetSMS.h"
#include "storage/messages/RessourcesMessages.h"
#include "storage/publication/Module.h"
#include "timetable/base/Module.h"

namespace orv {

void InitialiserModule_storage_messages()
{
    // Lasts for the whole process and is never reset, so a second call from another module's
    // start-up does nothing.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so a call that comes back here while they run returns at once
    // instead of starting the sequence again.
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_storage_publication();
    InitialiserModule_domain_messages();
    InitialiserModule_timetable_base();
    DeclarerResourceStringsMessages();
    EnregistrerDispositionsLettres();
    EnregistrerDispositionsMailType();
    EnregistrerDispositionsSMS();
}

} // namespace orv
