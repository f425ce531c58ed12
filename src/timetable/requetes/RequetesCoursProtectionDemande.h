#pragma once
// TRequetesCoursProtectionDemande: whether courses may be grouped under one parent.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiDisponibiliteRessource;
class TXiProtectionCours;
class TXiRelationParenteCours;

class TRequetesCoursProtectionDemande : public TRequetesXi
{
public:
    TRequetesCoursProtectionDemande(TXiCours* AXiCours,
        TXiProtectionCours* AXiProtectionCours,
        TXiDemandeReservation* AXiDemandeReservation,
        TXiRelationParenteCours* AXiRelationParenteCours,
        TParametresTemps* AParametresTemps,
        TRequetesCours* ARequetesCours,
        TRequetesRessources* ARequetesRessources,
        TXiDisponibiliteCours* AXiDisponibiliteCours,
        TXiDisponibiliteRessource* AXiDisponibiliteRessource);

protected:
    TXiCours* FXiCours;
    TXiProtectionCours* FXiProtectionCours;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiRelationParenteCours* FXiRelationParenteCours;
    TParametresTemps* FParametresTemps;
    TRequetesCours* FRequetesCours;
    TRequetesRessources* FRequetesRessources;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TXiDisponibiliteRessource* FXiDisponibiliteRessource;
};

} // namespace orv
