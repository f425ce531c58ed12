#pragma once
// IAffichageInfosAbsenceEleve: what an absence display tells the printing and mail-merge parts:
// the selected absences and the first and last positions of its period.

#include "core/objet/Interface.h"
#include "domain/temps/SemaineEtPlace.h"

#include <cstdint>
#include <vector>

namespace orv {

struct IAffichageInfosAbsenceEleve : virtual IInterface
{
    ORV_INTERFACE("{6A0D3F58-2C1B-4E47-9B7E-51C3A9E2D804}")
    virtual std::vector<uint32_t> ListeAbsencesSelectionnees() = 0;
    virtual TypeSemaineEtPlace SemaineEtPlaceDebut() = 0;
    virtual TypeSemaineEtPlace SemaineEtPlaceFin() = 0;
};

} // namespace orv
