#include "timetable/requetes/RequetesTypologieCours.h"

namespace orv {

TRequetesTypologieCours::TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours,
    TXiCours* AXiCours,
    TXiApportCursus* AXiApportCursus,
    TXiModeleCours* AXiModeleCours,
    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours)
    : FXiTypologieCours(AXiTypologieCours),
      FXiCours(AXiCours),
      FXiApportCursus(AXiApportCursus),
      FXiModeleCours(AXiModeleCours),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours)
{
}

} // namespace orv
