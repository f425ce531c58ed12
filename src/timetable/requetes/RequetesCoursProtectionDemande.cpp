#include "timetable/requetes/RequetesCoursProtectionDemande.h"

namespace orv {

TRequetesCoursProtectionDemande::TRequetesCoursProtectionDemande(TXiCours* AXiCours,
    TXiProtectionCours* AXiProtectionCours,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiRelationParenteCours* AXiRelationParenteCours,
    TParametresTemps* AParametresTemps,
    TRequetesCours* ARequetesCours,
    TRequetesRessources* ARequetesRessources,
    TXiDisponibiliteCours* AXiDisponibiliteCours,
    TXiDisponibiliteRessource* AXiDisponibiliteRessource)
    : FXiCours(AXiCours),
      FXiProtectionCours(AXiProtectionCours),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiRelationParenteCours(AXiRelationParenteCours),
      FParametresTemps(AParametresTemps),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FXiDisponibiliteCours(AXiDisponibiliteCours),
      FXiDisponibiliteRessource(AXiDisponibiliteRessource)
{
}

} // namespace orv
