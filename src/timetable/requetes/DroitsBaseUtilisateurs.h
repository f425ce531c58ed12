#pragma once
// What the base's queries need of the users base (the users file): whether a user or a user
// group is still there, and whether a user administers the server profile the program works
// under (false for the guest, true for the supervisor, otherwise the rights of the user's group
// for that profile). The users layer registers it in the extension registry while a users base
// is open:
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IDroitsBaseUtilisateurs::IID, droits);
//   if (IPtr<IDroitsBaseUtilisateurs> d = DonnerDroitsBaseUtilisateurs()) ...
//
// Without it nobody administers the profile. One thread (the user-interface thread).

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

struct IDroitsBaseUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{5FF93ED7-280F-44E8-9938-A1341E8C0A27}")
    // Whether the user (the user group) of that number is still an article of the users base.
    virtual bool UtilisateurExiste(uint32_t ANumeroUtilisateur) = 0;
    virtual bool GroupeUtilisateursExiste(uint32_t ANumeroGroupe) = 0;
    virtual bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur) = 0;
};

// The open users base's rights, or nothing.
inline IPtr<IDroitsBaseUtilisateurs> DonnerDroitsBaseUtilisateurs()
{
    return DonnerExtension<IDroitsBaseUtilisateurs>();
}

} // namespace orv
