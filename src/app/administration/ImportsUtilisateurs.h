#pragma once
// The LDAP and text imports of users, shown modally from the users list. The import screens
// register themselves in the extension dictionary under this interface; until they do, the
// users list keeps their two buttons disabled.
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IImportsUtilisateurs::IID, IPtr<IInterface>(imports));

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

class IActualisable;

struct IImportsUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{5B0C2E71-8F4D-4A6B-9C3E-2D71A84F6B19}")
    // Each refreshes AARafraichir when the import changed the users file.
    virtual void AfficherImportLDAP(IActualisable* AARafraichir) = 0;
    virtual void AfficherImportTexte(IActualisable* AARafraichir) = 0;
};

// The registered imports, none when nobody registered them.
inline IPtr<IImportsUtilisateurs> DonnerImportsUtilisateurs()
{
    return DonnerExtension<IImportsUtilisateurs>();
}

} // namespace orv
