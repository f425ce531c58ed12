#include "timetable/requetes/RequetesRessourcesCours.h"

namespace orv {

TRequetesRessourcesCours::TRequetesRessourcesCours(TXiRessource* AXiRessource,
    TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TRequetesCours* ARequetesCours,
    TRequetesRessources* ARequetesRessources,
    TRequetesClasses* ARequetesClasses,
    TParametresTemps* AParametresTemps)
    : FXiRessource(AXiRessource),
      FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FRequetesClasses(ARequetesClasses),
      FParametresTemps(AParametresTemps)
{
}

} // namespace orv
