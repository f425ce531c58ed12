#pragma once
// TRequetesClasses: classes, their parts and partitions, the groups that contain them.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TXiRelationFamille;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

class TRequetesClasses : public TRequetesXi
{
public:
    TRequetesClasses(TXiRessource* AXiRessource,
        TXiRelationRessources* AXiRelationRessources,
        TXiRelationFamille* AXiRelationFamille,
        TXiRelationRessourcePartition* AXiRelRessourcePartition);

protected:
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessourcePartition* FXiRelRessourcePartition;
};

} // namespace orv
