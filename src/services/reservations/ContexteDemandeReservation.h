#pragma once
// What the booking-request service asks of the world around the timetable base: who is
// connected (as a user copy of the base) and what he may do, how rooms are protected and who
// holds their protections, the users base's supervisor and administration group, the web
// publication's setting on public holidays and the name of the subject given to the courses
// made for requests. The service is handed one (TContexteDemandeReservationBase over the open
// base and users base by default); tests hand their own.
//
// Threads: the user-interface thread, one call at a time.
//
// The booking-request and time-grid services:
// `TServiceDemandeReservation` writes the request tables only: every change of a course (creation,
// protections, type, site, head-count, place, rooms, unlocking, deletion) is a call of the course
// service taken from the base's list, so tests hand a course service that writes what it is asked.
// Its operations live in one file per group (`CreationDemandeReservation.cpp`,
// `DecisionDemandeReservation.cpp`, `SallesDemandeReservation.cpp`).
//
// - **Who is connected is handed in.** The connected user's copy, his right to make requests,
//   whether he administers the profile, the protections of rooms, the users base's supervisor and
//   administration group, the publication's holiday setting and the reservation subject's name are
//   the interface `IContexteDemandeReservation`; `TContexteDemandeReservationBase` answers them over
//   the open base and users base.
//
// - **Steps given up are told.** A recipient that cannot be linked, a protection that cannot be
//   made, the placement of a teacher's new course and the deletion of a cancelled request's course
//   do not fail the request; each failure goes to the event journal and joins the answer of the
//   array operations as a `TResultatEtapeAbandonnee` (an information, neither error nor
//   cancellation).
//
// - **A creation that records no request is cancelled** with an error
//   (`TResultatBaseAnnulationTraitementAvecErreur`) and leaves nothing; problem rooms given by the
//   caller are recorded `erd_InitialProblemes`. A request without a subject checks the reservation
//   subject itself ("Article inexistant") before asking the course service for anything.
//
// - **A new first date is one transaction.** `TServiceParametresTemps::ModifierPremiereDate` moves
//   the date, empties the locked weeks, cuts holidays and memberships and deletes every booking
//   request (the first refusal cancels the deletion) in one transaction, rolled back whole and
//   raised on any failure; the current first date changes nothing. The closing of elapsed weeks
//   reads today from a clock handed to the service.
//
// - **The hour-label interface sits low.** `IServiceLibelleHeure` is declared in
//   `data/acces/ServicesOV.h`, where the service below the grids can implement it; its flag arrays
//   hold the start flags of the places, then their end flags.
//
// - **A deleted course refuses its requests through this service.** `DetruireCours` calls
//   `ModifierEtatDemandeTableau` (the course's requests, `tdrDemandeRefusee`, the teacher making the
//   change when a teacher makes it, no course deletion, forced, `OOT_AnnulerSiErreur`) inside its
//   transaction; an error answer, returned or raised, fails the deletion ("Suppression impossible").

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Administre.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct ISourceDroitsUtilisateur;

struct IContexteDemandeReservation : virtual IInterface
{
    ORV_INTERFACE("{6A0C7E52-3B19-4D8E-A2F4-9C15E7B3D820}")
    // The connected user's copy in the base; 0 when nobody or no copy.
    virtual uint32_t NumeroCopieUtilisateurConnecte() = 0;
    // The connected user's right to make booking requests.
    virtual bool PeutCreerDemande() = 0;
    // The connected user administers the server profile in use.
    virtual bool EstAdministrateurDuProfil() = 0;
    // The room is protected against the connected user.
    virtual bool SalleProtegeePourUtilisateurConnecte(uint32_t ANumeroSalle) = 0;
    // The user-group copies (Grp) or user copies (User) holding a protection on the room.
    virtual std::vector<uint32_t> AdministresProtectionSalle(uint32_t ANumeroSalle, TypeGenreAdministre AGenre) = 0;
    // The copies of the users base's supervisor and administration group; 0 when none.
    virtual uint32_t CopieSuperviseur() = 0;
    virtual uint32_t CopieGroupeAdministration() = 0;
    // Whether a teacher's requested course may be placed over public holidays.
    virtual bool PlacementSurJourFerie() = 0;
    // The subject (by its label) of the courses made for requests that name none.
    virtual QString NomMatiereReservation() = 0;
};

// Over the open base's tables and protections, the users base and the service's rights.
// The web publication settings are not part of this edition: their default (an invalid public
// holiday is not allowed) lets a teacher's course be placed over public holidays. The subject's
// name is the dictionary's text of "SupMatiereRéservationSalles", "Réservation de salles"
// without one.
class TContexteDemandeReservationBase : public TObjetInterfacable, public virtual IContexteDemandeReservation
{
public:
    // ADroits: where the connected user's rights come from (none: the connected user's).
    TContexteDemandeReservationBase(TBaseXiOV* ABase, IPtr<ISourceDroitsUtilisateur> ADroits);
    ORV_INTERFACES(TObjetInterfacable, IContexteDemandeReservation)

    uint32_t NumeroCopieUtilisateurConnecte() override;
    bool PeutCreerDemande() override;
    bool EstAdministrateurDuProfil() override;
    bool SalleProtegeePourUtilisateurConnecte(uint32_t ANumeroSalle) override;
    std::vector<uint32_t> AdministresProtectionSalle(uint32_t ANumeroSalle, TypeGenreAdministre AGenre) override;
    uint32_t CopieSuperviseur() override;
    uint32_t CopieGroupeAdministration() override;
    bool PlacementSurJourFerie() override;
    QString NomMatiereReservation() override;

private:
    TBaseXiOV* FBase; // not owned
    IPtr<ISourceDroitsUtilisateur> FDroits;
};

} // namespace orv
