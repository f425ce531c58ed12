#pragma once
// TRequetesRessourcesCours: days of presence of a resource and the placed durations of resources between two hours.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesRessources;
class TXiCours;
class TXiRelationCours;
class TXiRessource;

class TRequetesRessourcesCours : public TRequetesXi
{
public:
    TRequetesRessourcesCours(TXiRessource* AXiRessource,
        TXiCours* AXiCours,
        TXiRelationCours* AXiRelationCours,
        TRequetesCours* ARequetesCours,
        TRequetesRessources* ARequetesRessources,
        TRequetesClasses* ARequetesClasses,
        TParametresTemps* AParametresTemps);

protected:
    TXiRessource* FXiRessource;
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TRequetesCours* FRequetesCours;
    TRequetesRessources* FRequetesRessources;
    TRequetesClasses* FRequetesClasses;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
