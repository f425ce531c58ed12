#pragma once
// What the timetable base's queries and the business rules need of the users base (the users
// file and the connected user's rights): whether a user or a user group is still there, the
// server profile the program works under, who administers a profile (false for the guest, true
// for the supervisor, otherwise the rights of the user's group for that profile), a user's group
// for a profile, and whether an administered party and a user copy stand for the same user.
// Users and groups are numbers of the users file. The users layer registers it in the extension
// registry while a users base is open:
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IDroitsBaseUtilisateurs::IID, droits);
//   if (IPtr<IDroitsBaseUtilisateurs> d = DonnerDroitsBaseUtilisateurs()) ...
//
// Without it nobody administers any profile, nobody is the supervisor, every copy's original is taken to exist, nobody
// has a group, and an administered party is the same as a user copy when it names that copy as
// a user.
// Threads: the user-interface thread only.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

struct TypeAdministre;

struct IDroitsBaseUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{5FF93ED7-280F-44E8-9938-A1341E8C0A27}")
    // Whether the user (the user group) of that number is still an article of the users base.
    virtual bool UtilisateurExiste(uint32_t ANumeroUtilisateur) = 0;
    virtual bool GroupeUtilisateursExiste(uint32_t ANumeroGroupe) = 0;
    // The server profile the program works under.
    virtual uint32_t NumeroProfilServeurCourant() = 0;
    virtual bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) = 0;
    // The user's group for the profile, 0 when none.
    virtual uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) = 0;
    // The connected user administers the profile.
    virtual bool EstAdministrateurDuProfil(uint32_t ANumeroProfil) = 0;
    // The administered party and the user copy (a base article) stand for the same user.
    virtual bool AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre, uint32_t ACopie) = 0;
    // Whether the user of that number is the supervisor; a users base that cannot tell answers
    // false.
    virtual bool EstSuperUtilisateur(uint32_t /*ANumeroUtilisateur*/) { return false; }
};

// The open users base's rights, or nothing.
inline IPtr<IDroitsBaseUtilisateurs> DonnerDroitsBaseUtilisateurs()
{
    return DonnerExtension<IDroitsBaseUtilisateurs>();
}

// Whether the user administers the current server profile; nobody without a users base.
inline bool UtilisateurAdministreLeProfilServeurCourant(uint32_t ANumeroUtilisateur)
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->LUtilisateurEstAdministrateurDuProfilServeur(ANumeroUtilisateur,
                                                                          droits->NumeroProfilServeurCourant());
}

} // namespace orv
