// Start-up of the stored timetable base: explicit, in dependency order, once.

#include "storage/baseov/Module.h"

#include "storage/cours/Module.h"
#include "storage/cursus/Module.h"
#include "storage/messages/Module.h"
#include "storage/reservations/Module.h"
#include "storage/parametres/Module.h"
#include "storage/publication/Module.h"
#include "storage/referentiel/Module.h"
#include "storage/ressources/Module.h"
#include "storage/utilisateurs/Module.h"
#include "timetable/base/Module.h"

namespace orv {

// Each storage module starts after the timetable base, whose start-up comes first in the list.
// Repeated calls are harmless, so a test fixture or another module may call this without knowing
// whether it already ran.
void InitialiserModule_storage_baseov()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so a start-up that led back here would return at once instead of
    // recursing.
    initialise = true;

    InitialiserModule_timetable_base();
    InitialiserModule_storage_parametres();
    InitialiserModule_storage_cours();
    InitialiserModule_storage_utilisateurs();
    InitialiserModule_storage_cursus();
    InitialiserModule_storage_referentiel();
    InitialiserModule_storage_ressources();
    InitialiserModule_storage_publication();
    InitialiserModule_storage_messages();
    InitialiserModule_storage_reservations();
}

} // namespace orv
