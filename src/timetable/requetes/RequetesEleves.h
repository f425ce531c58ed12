#pragma once
// TRequetesEleves: students and the resources they stay in, at a date or over weeks.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TRequetesClasses;
class TRequetesRessources;
class TXiEleve;
class TXiRelationRessourceEleve;
class TXiRessource;

class TRequetesEleves : public TRequetesXi
{
public:
    TRequetesEleves(TXiEleve* AXiEleve,
        TXiRessource* AXiRessource,
        TXiRelationRessourceEleve* AXiRelationRessourceEleve,
        TRequetesRessources* ARequetesRessources,
        TRequetesClasses* ARequetesClasses,
        TParametresTemps* AParametresTemps);

protected:
    TXiEleve* FXiEleve;
    TXiRessource* FXiRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TRequetesRessources* FRequetesRessources;
    TRequetesClasses* FRequetesClasses;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
