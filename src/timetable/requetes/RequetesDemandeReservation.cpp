#include "timetable/requetes/RequetesDemandeReservation.h"

namespace orv {

TRequetesDemandeReservation::TRequetesDemandeReservation(TXiRessource* AXiRessource,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
    TXiRelationDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
    TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
    TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TParametresTemps* AParametresTemps,
    TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
    TRequetesParametresTemps* ARequetesParametresTemps,
    TRequetesCours* ARequetesCours)
    : FXiRessource(AXiRessource),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
      FXiDemandeReservationDestinataire(AXiDemandeReservationDestinataire),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FParametresTemps(AParametresTemps),
      FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
      FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesCours(ARequetesCours)
{
}

} // namespace orv
