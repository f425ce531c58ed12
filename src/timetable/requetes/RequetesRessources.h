#pragma once
// TRequetesRessources: containment between resources: the components of a group, the parts of a class, the mother of a resource.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresConfiguration;
class TRequetesSalles;
class TXiLiensPartie;
class TXiRelationFamille;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

class TRequetesRessources : public TRequetesXi
{
public:
    TRequetesRessources(TParametresConfiguration* AParametresConfiguration,
        TXiRessource* AXiRessource,
        TXiRelationRessources* AXiRelationRessources,
        TXiRelationFamille* AXiRelationFamille,
        TXiRelationRessourcePartition* AXiRelationRessourcePartition,
        TXiLiensPartie* AXiLiensPartie,
        TRequetesSalles* ARequetesSalles);

protected:
    TParametresConfiguration* FParametresConfiguration;
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiLiensPartie* FXiLiensPartie;
    TRequetesSalles* FRequetesSalles;
};

} // namespace orv
