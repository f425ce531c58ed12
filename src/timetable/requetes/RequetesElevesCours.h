#pragma once
// TRequetesElevesCours: students in courses: who attends a course, in which weeks, on how many days and for how many hours.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TRequetesCours;
class TRequetesEleves;
class TRequetesRessources;
class TXiCours;
class TXiEleve;
class TXiRelationCours;
class TXiRelationRessourceEleve;

class TRequetesElevesCours : public TRequetesXi
{
public:
    TRequetesElevesCours(TXiEleve* AXiEleve,
        TXiRelationRessourceEleve* AXiRelationRessourceEleve,
        TXiRelationCours* AXiRelationCours,
        TXiCours* AXiCours,
        TRequetesCours* ARequetesCours,
        TRequetesEleves* ARequetesEleves,
        TRequetesRessources* ARequetesRessources,
        TParametresTemps* AParametresTemps);

protected:
    TXiEleve* FXiEleve;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
    TRequetesCours* FRequetesCours;
    TRequetesEleves* FRequetesEleves;
    TRequetesRessources* FRequetesRessources;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
