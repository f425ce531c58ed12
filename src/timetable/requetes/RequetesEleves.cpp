#include "timetable/requetes/RequetesEleves.h"

namespace orv {

TRequetesEleves::TRequetesEleves(TXiEleve* AXiEleve,
    TXiRessource* AXiRessource,
    TXiRelationRessourceEleve* AXiRelationRessourceEleve,
    TRequetesRessources* ARequetesRessources,
    TRequetesClasses* ARequetesClasses,
    TParametresTemps* AParametresTemps)
    : FXiEleve(AXiEleve),
      FXiRessource(AXiRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FRequetesRessources(ARequetesRessources),
      FRequetesClasses(ARequetesClasses),
      FParametresTemps(AParametresTemps)
{
}

} // namespace orv
