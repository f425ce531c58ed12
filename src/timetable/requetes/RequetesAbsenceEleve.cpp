#include "timetable/requetes/RequetesAbsenceEleve.h"

namespace orv {

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve,
    TParametresTemps* AParametresTemps)
    : FXiAbsenceEleve(AXiAbsenceEleve),
      FParametresTemps(AParametresTemps)
{
}

} // namespace orv
