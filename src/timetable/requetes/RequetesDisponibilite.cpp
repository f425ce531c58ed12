#include "timetable/requetes/RequetesDisponibilite.h"

namespace orv {

TRequetesDisponibilite::TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource,
    TParametresTemps* AParametresTemps)
    : FXiDisponibiliteRessource(AXiDisponibiliteRessource),
      FParametresTemps(AParametresTemps)
{
}

} // namespace orv
