#pragma once
// TRequetesCours: courses: their resources by weeks and genre, the courses of a resource, parents and children.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TRequetesRessources;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiRegroupementCours;
class TXiRelationCours;
class TXiRelationParenteCours;
class TXiRessource;

class TRequetesCours : public TRequetesXi
{
public:
    TRequetesCours(TXiCours* AXiCours,
        TXiRelationParenteCours* AXiRelationParenteCours,
        TXiRegroupementCours* AXiRegroupementCours,
        TXiRelationCours* AXiRelationCours,
        TXiRessource* AXiRessource,
        TXiDemandeReservation* AXiDemandeReservation,
        TRequetesRessources* ARequetesRessources,
        TXiDisponibiliteCours* AXiDisponibiliteCours,
        TParametresTemps* AParametresTemps);

protected:
    TXiCours* FXiCours;
    TXiRelationParenteCours* FXiRelationParenteCours;
    TXiRegroupementCours* FXiRegroupementCours;
    TXiRelationCours* FXiRelationCours;
    TXiRessource* FXiRessource;
    TXiDemandeReservation* FXiDemandeReservation;
    TRequetesRessources* FRequetesRessources;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
