#include "timetable/requetes/RequetesRessources.h"

namespace orv {

TRequetesRessources::TRequetesRessources(TParametresConfiguration* AParametresConfiguration,
    TXiRessource* AXiRessource,
    TXiRelationRessources* AXiRelationRessources,
    TXiRelationFamille* AXiRelationFamille,
    TXiRelationRessourcePartition* AXiRelationRessourcePartition,
    TXiLiensPartie* AXiLiensPartie,
    TRequetesSalles* ARequetesSalles)
    : FParametresConfiguration(AParametresConfiguration),
      FXiRessource(AXiRessource),
      FXiRelationRessources(AXiRelationRessources),
      FXiRelationFamille(AXiRelationFamille),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition),
      FXiLiensPartie(AXiLiensPartie),
      FRequetesSalles(ARequetesSalles)
{
}

} // namespace orv
