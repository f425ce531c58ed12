#pragma once
// The connected user's access level to the data of a list or of the course sheet, asked of the
// users layer through an interface it registers in the process registry of extensions
// (TSingletonDictionnaireExtensions) under its GUID. Without a registration the user may modify.
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IAccesUtilisateur::IID, acces);
//   if (AccesUtilisateurCourant() == TypeAcces::Consultation) ...

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>

namespace orv {

// Nul: no access; Modification: read and write; Consultation: read only.
enum class TypeAcces : uint8_t { Nul, Modification, Consultation };

struct IAccesUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{5C0E2A61-8B7D-4F0C-9E3A-2D6B1F7A4C58}")
    // The connected user's current access.
    virtual TypeAcces AccesCourant() = 0;
};

inline TypeAcces AccesUtilisateurCourant()
{
    IPtr<IAccesUtilisateur> acces = DonnerExtension<IAccesUtilisateur>();
    return acces ? acces->AccesCourant() : TypeAcces::Modification;
}

} // namespace orv
