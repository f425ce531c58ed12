#pragma once
// TRequetesDemandeReservation: booking requests: rooms, history, coverage, lists, rights and state checks.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"

namespace orv {

class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRessource;

class TRequetesDemandeReservation : public TRequetesXi
{
public:
    TRequetesDemandeReservation(TXiRessource* AXiRessource,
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
        TRequetesCours* ARequetesCours);

protected:
    TXiRessource* FXiRessource;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiRelationDemandeReservationSalleInitiale* FXiRelationDemandeReservationSalleInitiale;
    TXiRelationDemandeReservationDestinataire* FXiDemandeReservationDestinataire;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FXiRelationDemandeReservationHistoriqueCoursRessource;
    TXiRelationDemandeReservationRelationCours* FXiRelationDemandeReservationRelationCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TParametresTemps* FParametresTemps;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesCours* FRequetesCours;
};

} // namespace orv
