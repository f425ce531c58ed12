#pragma once
// The texts of the booking-request print dialogs: resource strings, so that the current
// language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(EcrImpDemandeReservationListe_RS_TitreFenetre, 68260, "Impression des demandes de réservation")
ORV_RESOURCESTRING(EcrImpDemandeReservationListe_RS_TitrePage, 68261, "Demandes de réservation")
ORV_RESOURCESTRING(EcrImpSuiviDeDemandeListe_RS_TitreFenetre, 68262, "Impression du suivi des demandes de réservation")
ORV_RESOURCESTRING(EcrImpSuiviDeDemandeListe_RS_TitrePage, 68263, "Suivi des demandes de réservation")

} // namespace orv
