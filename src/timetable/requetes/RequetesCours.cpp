#include "timetable/requetes/RequetesCours.h"

namespace orv {

TRequetesCours::TRequetesCours(TXiCours* AXiCours,
    TXiRelationParenteCours* AXiRelationParenteCours,
    TXiRegroupementCours* AXiRegroupementCours,
    TXiRelationCours* AXiRelationCours,
    TXiRessource* AXiRessource,
    TXiDemandeReservation* AXiDemandeReservation,
    TRequetesRessources* ARequetesRessources,
    TXiDisponibiliteCours* AXiDisponibiliteCours,
    TParametresTemps* AParametresTemps)
    : FXiCours(AXiCours),
      FXiRelationParenteCours(AXiRelationParenteCours),
      FXiRegroupementCours(AXiRegroupementCours),
      FXiRelationCours(AXiRelationCours),
      FXiRessource(AXiRessource),
      FXiDemandeReservation(AXiDemandeReservation),
      FRequetesRessources(ARequetesRessources),
      FXiDisponibiliteCours(AXiDisponibiliteCours),
      FParametresTemps(AParametresTemps)
{
}

} // namespace orv
