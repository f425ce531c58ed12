#pragma once
// The students' absence service of the open base, which the mail and letters layer registers,
// and the routines through which the dated grid asks it to add or remove a period: each answers
// false when the service is missing or refuses (raises), with the refusal's text.

#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IServiceAbsenceEleve : virtual IInterface
{
    ORV_INTERFACE("{5B8E2F41-7C36-4D9A-A0E5-1F94C7B3D862}")
    virtual void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                uint32_t APlaceFin, bool AReglee) = 0;
    virtual void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                  uint32_t APlaceFin) = 0;
};

bool AjouterPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                           uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee, QString& ARefus);
bool SupprimerPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                             uint32_t ASemaineFin, uint32_t APlaceFin, QString& ARefus);

} // namespace orv
