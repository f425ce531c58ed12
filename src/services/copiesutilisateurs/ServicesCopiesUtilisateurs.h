#pragma once
// The services that keep the timetable base's copies of the users and user groups of the users
// base, and their accessors over a base's service list:
//
//   DonnerServiceAdministreUtilisateur(base->ListeProxies())->Synchroniser(versionLue);
//   DonnerServiceCopieUtilisateur(base->ListeProxies())->TransfererLesDonneesProprietairesA(ancien, nouveau);
//
// Each operation raises on failure (the refusals of services/base/ResultatsBaseOV.h and
// data/base/ResultatsBase.h).
//
// The timetable base's copies of users:
// The timetable base names users and groups only through its own copies (`TXiCopieUtilisateur`,
// `TXiCopieGroupeUtilisateur`); their services live in `services/copiesutilisateurs`, a services
// library, because they derive from `TServiceOV` and hand a copy's data to the services of
// subjects, resources, courses and the rest. Decisions:
//
// - **The users base is handed in** (`TSourceUtilisateurs`: the base and the current server profile,
//   the users layer's by default), so tests and benches synchronise against a users base they build.
//
// - **Synchronisation never deletes a copy**: a user gone from the users file leaves a detached copy
//   (original 0) that still owns its data, and a later user of the same name takes it over. It opens
//   no transaction: it runs at start-up and when the administration screens close.
//
// - **A copy's deletion is one transaction**: its course and resource protections and its
//   booking-request recipients go through their services inside it, so a refusal of any of them puts
//   everything back. The hand-over of a copy's data opens none: each kind's service commits on its
//   own, what moved stays moved, and the end reports "Modification impossible" when the copy still
//   owns something.
//
// - The queries' stored-form conversion
//   (`TRequetesAdministreUtilisateur::AdministreEnNetAdministre`) refuses a number that names no
//   copy, 0 included; the stored tables keep their own conversion, where 0 is written as no party.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;
struct TypeVersion;

struct IServiceAdministreUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{D63E0EBC-3B26-4041-AE0C-B083254C80B9}")
    // Brings the copies in line with the open users base; AVersionLue is the version of the
    // timetable base as read from its file (before 8.0.0.0 the users are matched by login).
    // Copies are renamed, attached or detached, never deleted. Opens no transaction.
    virtual void Synchroniser(TypeVersion& AVersionLue) = 0;
};

struct IServiceCopieUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}")
    // AOriginal: a user's number in the users base.
    virtual void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroCopieUtilisateur, const QString& ANom) = 0;
    // Refused while the copy owns or modified something; removes the protections and booking
    // recipients that name it, in the same transaction.
    virtual void Supprimer(uint32_t ANumeroCopieUtilisateur) = 0;
    // Hands every article the copy owns to ANoRemplacant, kind by kind; raises "Modification
    // impossible" when something stayed, what moved staying moved.
    virtual void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANoRemplacant) = 0;
};

struct IServiceCopieGroupeUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{118478B5-5B4F-4B01-9CC3-575A827A8975}")
    virtual void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom) = 0;
    // Refused while a user copy is in the group copy.
    virtual void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) = 0;
};

IPtr<IServiceAdministreUtilisateur> DonnerServiceAdministreUtilisateur(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceCopieUtilisateur> DonnerServiceCopieUtilisateur(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceCopieGroupeUtilisateur> DonnerServiceCopieGroupeUtilisateur(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
