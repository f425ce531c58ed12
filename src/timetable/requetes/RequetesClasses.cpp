#include "timetable/requetes/RequetesClasses.h"

namespace orv {

TRequetesClasses::TRequetesClasses(TXiRessource* AXiRessource,
    TXiRelationRessources* AXiRelationRessources,
    TXiRelationFamille* AXiRelationFamille,
    TXiRelationRessourcePartition* AXiRelRessourcePartition)
    : FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources),
      FXiRelationFamille(AXiRelationFamille),
      FXiRelRessourcePartition(AXiRelRessourcePartition)
{
}

} // namespace orv
