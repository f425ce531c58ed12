#pragma once
// The texts of booking requests: the recipients with their colour (grey for those gone from the
// users base), the classes and groups concerned, the rooms asked for and given, the slot asked
// for, the requester and the calendar period.
//
//   visu.StrCreneauDemandeReservation(TypePlaceEtDuree{0, 2, semaines});   // "Lun. de 08h00 à 09h00"

#include "data/basexi/BaseXi.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/EtatRessourceDemande.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuProfesseur;
class TRequetesVisuSalle;
class TXiCalendrier;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
struct TypeDemandeReservation;

inline constexpr TColor CouleurDestinataireExistant = 0x000000;
inline constexpr TColor CouleurDestinataireDisparu = 0x808080;

class TRequetesVisuDemandeReservation : public TRequetesVisu
{
public:
    TRequetesVisuDemandeReservation(
        TXiDemandeReservation* AXiDemandeReservation,
        TXiRelationDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
        TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiCopieUtilisateur* AXiCopieUtilisateur,
        TXiRelationCours* AXiRelationCours, TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
        TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
        TXiCalendrier* AXiCalendrier, TParametresTemps* AParametresTemps, TParametresLibelleHeure* ALibelleHeure,
        TRequetesParametresTemps* ARequetesParametresTemps,
        TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur, TRequetesCours* ARequetesCours,
        TRequetesDemandeReservation* ARequetesDemandeReservation, TRequetesVisuGroupe* ARequetesVisuGroupe,
        TRequetesVisuClasse* ARequetesVisuClasse, TRequetesVisuSalle* ARequetesVisuSalle,
        TRequetesVisuProfesseur* ARequetesVisuProfessseur);

    // The recipients of both kinds: black while their user or group exists, grey once gone.
    TListeNomEtCouleur StrListeChaineCouleurDestinataire(uint32_t ANumeroDemandeReservation) const;
    // One text per group, class or part of the request, empty texts kept.
    QStringList StrListeDiplome(uint32_t ANumeroDemandeReservation, const TypeParametresAffichage& AParamAffichageGroupe,
                                const TypeParametresAffichage& AParamAffichageClasse) const;
    // The rooms asked for and their states, side by side.
    void StrListeSallesDemandees(uint32_t ANumeroDemandeReservation, const TypeParametresAffichage& AParamAffichageSalle,
                                 QStringList& AListeSalle, std::vector<TypeEtatRessourceDemande>& AListeEtatRessource) const;
    QString StrSallesAffectees(uint32_t ANumeroDemandeReservation, const TypeParametresAffichage& AParametres) const;
    // The slot of the request; empty unless it has exactly one.
    QString StrCreneauDemandeReservation(uint32_t ANumeroDemandeReservation) const;
    // The day (its date when the slot is one week), then the hours; the texts of a slot outside
    // the grid or not placed.
    QString StrCreneauDemandeReservation(const TypePlaceEtDuree& APlaceEtDuree) const;
    QString StrNomDemandeurDemandeReservation(const TypeDemandeReservation& ADemandeReservation,
                                              const TypeParametresAffichage& AParametresProfesseur) const;
    // The calendar and its period, else the dates of the weeks asked for (the request must exist).
    QString StrCalendrierPeriode(uint32_t ANumeroDemandeReservation) const;

private:
    QString NomAdministre(const TypeAdministre& AAdministre) const;
    bool AdministreExiste(const TypeAdministre& AAdministre) const;
    int32_t DecalageDuJour(uint8_t AJour) const;

    TXiDemandeReservation* FXiDemandeReservation;
    TXiRelationDemandeReservationDestinataire* FXiDemandeReservationDestinataire;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiRelationCours* FXiRelationCours;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FXiRelationDemandeReservationHistoriqueCoursRessource;
    TXiCalendrier* FXiCalendrier;
    TParametresTemps* FParametresTemps;
    TParametresLibelleHeure* FLibelleHeure;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
    TRequetesCours* FRequetesCours;
    TRequetesDemandeReservation* FRequetesDemandeReservation;
    TRequetesVisuGroupe* FRequetesVisuGroupe;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesVisuSalle* FRequetesVisuSalle;
    TRequetesVisuProfesseur* FRequetesVisuProfessseur;
};

} // namespace orv
