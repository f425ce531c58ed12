#include "timetable/requetes/RequetesElevesCours.h"

namespace orv {

TRequetesElevesCours::TRequetesElevesCours(TXiEleve* AXiEleve,
    TXiRelationRessourceEleve* AXiRelationRessourceEleve,
    TXiRelationCours* AXiRelationCours,
    TXiCours* AXiCours,
    TRequetesCours* ARequetesCours,
    TRequetesEleves* ARequetesEleves,
    TRequetesRessources* ARequetesRessources,
    TParametresTemps* AParametresTemps)
    : FXiEleve(AXiEleve),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationCours(AXiRelationCours),
      FXiCours(AXiCours),
      FRequetesCours(ARequetesCours),
      FRequetesEleves(ARequetesEleves),
      FRequetesRessources(ARequetesRessources),
      FParametresTemps(AParametresTemps)
{
}

} // namespace orv
