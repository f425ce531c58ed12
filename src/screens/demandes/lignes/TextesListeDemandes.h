#pragma once
// ITextesListeDemandes: what the booking-request list table asks of the open base besides the
// request table and queries: the texts of a request by the user's display labels, what its
// linked course says, the recipients and who processed or transferred it, and whether the
// connected user may process it. The program answers it over the open base (app/mondes/demandes);
// tests hand in their own.
//
// The table never asks about the course of a pending request that has none (NumeroCours 0):
// what a course gives (slots, duration, type, subject, match of the rooms) stays empty for it.
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "domain/enums/Enumerations.h"
#include "domain/enums/EnsembleEnum.h"
#include "platform/rtl/DateTime.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeDemandeReservation;

// What the list shows of the course linked to a request.
struct TypeInfosCoursDemande
{
    bool TousLesFreresOuFilsOntLaMemeDuree = true;
    TypeParenteCours ParenteCours = TypeParenteCours::CoursSimple;
    TypeEnsembleCompactabilite CompactabiliteCours;
    TypeEtatCours EtatCours = TypeEtatCours::Pose;
    // The course lies in the user's display weeks.
    bool EstDansLeDomaine = true;
};

class ITextesListeDemandes
{
public:
    ITextesListeDemandes() = default;
    virtual ~ITextesListeDemandes() = default;
    ITextesListeDemandes(const ITextesListeDemandes&) = delete;
    ITextesListeDemandes& operator=(const ITextesListeDemandes&) = delete;

    // Date and time in the program's format.
    virtual QString DateEtHeure(TDateTime ADate) = 0;
    // The requester by the user's teacher labels, and its font colour (0: the list's).
    virtual QString Demandeur(const TypeDemandeReservation& ADemande) = 0;
    virtual TColor CouleurDemandeur(const TypeDemandeReservation& ADemande) = 0;

    // ---- what the linked course (or the history of an answered request) gives
    virtual TPlaceEtDureeDynArray PlacesEtDurees(uint32_t ADemande) = 0;
    // In places; 0 when the children of a parent differ.
    virtual uint32_t Duree(uint32_t ADemande) = 0;
    virtual TypeInfosCoursDemande InfosCours(uint32_t ACours) = 0;
    virtual std::vector<uint32_t> Typologies(uint32_t ADemande) = 0;
    // The request's course type with its colour; empty and 0 without one.
    virtual TypeNomEtCouleur Typologie(uint32_t ADemande) = 0;
    virtual QString NomTypologie(uint32_t ATypologie) = 0;
    virtual TypeNomEtCouleur Matiere(uint32_t ADemande) = 0;
    // How the rooms given answer the request: one of the ImageDemande… values.
    virtual int32_t ComparaisonCoursSalle(uint32_t ADemande) = 0;

    // ---- texts
    virtual QString TexteDuree(uint32_t APlaces) = 0;
    // "" for an empty text; false when it is no clock time.
    virtual bool DureeTapee(const QString& ATexte, uint32_t& APlaces) = 0;
    virtual QString Creneau(const TypePlaceEtDuree& APlaceEtDuree) = 0;
    // The slot of the request; empty unless it has exactly one.
    virtual QString CreneauDemande(uint32_t ADemande) = 0;
    virtual QStringList Diplomes(uint32_t ADemande) = 0;
    virtual QString SousFamilles(uint32_t ADemande) = 0;
    virtual TypeNomEtCouleur Site(uint32_t ASite) = 0;
    virtual QString CalendrierEtPeriode(uint32_t ADemande) = 0;
    virtual QStringList SallesDemandees(uint32_t ADemande) = 0;
    virtual QString SallesAffectees(uint32_t ADemande) = 0;
    virtual TListeNomEtCouleur Destinataires(uint32_t ADemande) = 0;
    virtual QString TraiteePar(const TypeDemandeReservation& ADemande) = 0;
    virtual QString TransfereePar(const TypeDemandeReservation& ADemande) = 0;
    // Whether the user of the copy still exists in the users base.
    virtual bool UtilisateurExiste(uint32_t ACopieUtilisateur) = 0;
    // The hint of a match value, of a state.
    virtual QString TexteComparaison(int32_t AComparaison) = 0;
    virtual QString TexteEtat(TypeEtatDemandeReservation AEtat) = 0;
    // The user's display labels of subjects.
    virtual TypeParametresAffichage ParametresMatieres() = 0;

    // ---- the connected user
    // He may process the request as one of its recipients (or as the profile's administrator).
    virtual bool EstModifiable(uint32_t ADemande) = 0;
};

} // namespace orv
