#pragma once
// The routines through which the dated grid asks the students' absence service of the open base
// (data/acces/ServicesAbsences.h) to add or remove a period: each answers
// false when the service is missing or refuses (raises), with the refusal's text.

#include "data/acces/ServicesAbsences.h"

#include <QString>

#include <cstdint>

namespace orv {

bool AjouterPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                           uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee, QString& ARefus);
bool SupprimerPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                             uint32_t ASemaineFin, uint32_t APlaceFin, QString& ARefus);

} // namespace orv
