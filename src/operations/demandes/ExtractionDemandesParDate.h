#pragma once
// The extraction of booking requests by date: the extraction becomes exactly the requests
// addressed as the user chose (every request, or those addressed to him or his group), in one of
// the chosen states, whose weeks meet the year and that have a place whose day in the last of
// their weeks falls strictly before the date. The marks are display state, written straight into
// the request table; the requests marked are answered.
//
//   const std::vector<uint32_t> extraites = ExtraireDemandesAvantDate(contexte, date, affDest, etats);
//
// No state chosen, or "mine" without a connected user's copy, empties the extraction.
// Threads: the user-interface thread only.

#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/DateTime.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteDemandes;

std::vector<uint32_t> ExtraireDemandesAvantDate(const TContexteDemandes& AContexte, TDateTime ADate,
                                                TypeAffichageDestinataireDemandeReservation AAffDest,
                                                const TypeEnsembleEtatDemandeReservation& AEtats);

} // namespace orv
