#pragma once
// The routines through which the dated grid asks the students' absence service of the open base
// (data/acces/ServicesAbsences.h) to add or remove a period: each answers success, or the
// refusal's text when the service is missing or refuses (raises).

#include "data/acces/ServicesAbsences.h"
#include "platform/rtl/Statut.h"

#include <cstdint>

namespace orv {

TStatut AjouterPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                              uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee);
TStatut SupprimerPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                                uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin);

} // namespace orv
