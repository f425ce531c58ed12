#pragma once
// TRequetesSalles: room groups: the rooms of a room group and the group of a room.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TXiRelationRessources;
class TXiRessource;

class TRequetesSalles : public TRequetesXi
{
public:
    TRequetesSalles(TXiRessource* AXiRessource,
        TXiRelationRessources* AXiRelationRessources);

protected:
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;
};

} // namespace orv
