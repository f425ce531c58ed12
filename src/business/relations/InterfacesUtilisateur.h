#pragma once
// What the course and resource rules need of the users layer (the users file, the connected
// user's rights and settings), as interfaces that layer registers in the process registry of
// extensions (TSingletonDictionnaireExtensions) under their GUIDs. Without a registration the
// rules take the least: every week displayed, no child shown for its parent, nobody
// administrator of the current profile, no group, a copy the same as an administre when both
// name that user copy.
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IDroitsUtilisateurProtection::IID, droits);

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

struct TypeAdministre;

// The connected user's display settings of courses.
struct IParametresUtilisateurCours : virtual IInterface
{
    ORV_INTERFACE("{FA6BA752-A6E3-42EB-BE65-846832727056}")
    // The displayed period.
    virtual TypeDomaine DomaineAffichage() = 0;
    // Every child of a shown parent is shown.
    virtual bool AfficherTousLesFils() = 0;
};

// The users file as the protection rules read it: users are numbers of the users file.
struct IDroitsUtilisateurProtection : virtual IInterface
{
    ORV_INTERFACE("{8ADCDE5D-8D8B-4DC7-9475-6C107F962F6C}")
    virtual uint32_t NumeroProfilServeurCourant() = 0;
    virtual bool UtilisateurEstAdministrateurDuProfil(uint32_t AUtilisateur, uint32_t AProfil) = 0;
    // The user is still in the users table.
    virtual bool UtilisateurExiste(uint32_t AUtilisateur) = 0;
    // The user's group for the profile (a users-file number), 0 when none.
    virtual uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil) = 0;
    // The connected user administers the profile.
    virtual bool ConnecteEstAdministrateurDuProfil(uint32_t AProfil) = 0;
    // The administre and the user copy stand for the same user.
    virtual bool AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre, uint32_t ACopie) = 0;
};

inline IPtr<IParametresUtilisateurCours> DonnerParametresUtilisateurCours()
{
    return DonnerExtension<IParametresUtilisateurCours>();
}
inline IPtr<IDroitsUtilisateurProtection> DonnerDroitsUtilisateurProtection()
{
    return DonnerExtension<IDroitsUtilisateurProtection>();
}

} // namespace orv
