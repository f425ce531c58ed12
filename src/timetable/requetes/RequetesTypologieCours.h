#pragma once
// TRequetesTypologieCours: whether a course type may be deleted.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

#include <cstdint>

namespace orv {

class TXiApportCursus;
class TXiCours;
class TXiDemandeReservationHistoriqueCours;
class TXiModeleCours;
class TXiTypologieCours;

class TRequetesTypologieCours : public TRequetesXi
{
public:
    TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours,
        TXiCours* AXiCours,
        TXiApportCursus* AXiApportCursus,
        TXiModeleCours* AXiModeleCours,
        TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours);

    // False for the course type that stands for no type, and for a type used by a course, a
    // cursus contribution, a course template or the course history of a booking request.
    bool EstSupprimable(uint32_t ANumeroTypologie) const;

protected:
    TXiTypologieCours* FXiTypologieCours;
    TXiCours* FXiCours;
    TXiApportCursus* FXiApportCursus;
    TXiModeleCours* FXiModeleCours;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
};

} // namespace orv
