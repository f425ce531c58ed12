// Start-up of the booking-request service: explicit, in dependency order, once.

#include "services/reservations/Module.h"

#include "services/base/Module.h"
#include "services/reservations/ResultatsReservations.h"

namespace orv {

void InitialiserModule_services_reservations()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_services_base();
    InitialiserUnite_ResultatsReservations();
}

} // namespace orv
