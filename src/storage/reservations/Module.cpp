// Start-up of the stored booking-request tables: explicit, in dependency order, once.

#include "storage/reservations/Module.h"

#include "core/objet/MetaInfo.h"
#include "domain/reservations/Module.h"
#include "storage/base/Module.h"
#include "storage/cours/Module.h"
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"
#include "storage/reservations/NetDemandeReservation.h"
#include "storage/reservations/NetRelationsDemandeReservation.h"
#include "storage/utilisateurs/Module.h"
#include "timetable/base/Module.h"

namespace orv {

void InitialiserModule_storage_reservations()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here through one of those modules
    // returns at once instead of recursing.
    initialise = true;

    // The modules this one builds on come first, so that what they register is in place before the
    // texts, the converter class and the two sets of layouts declared after them.
    InitialiserModule_storage_base();
    InitialiserModule_storage_utilisateurs();
    InitialiserModule_storage_cours();
    InitialiserModule_domain_reservations();
    InitialiserModule_timetable_base();
    DeclarerResourceStringsReservations();
    EnregistrerClasse<TConvertionDemandeReservationAvant900>();
    EnregistrerDispositionsDemandesReservation();
    EnregistrerDispositionsRelationsDemandesReservation();
}

} // namespace orv
