#pragma once
// What the client-side functions of this library need of the layers above them, as interfaces
// those layers register in the process registry of extensions (TSingletonDictionnaireExtensions)
// under the interfaces' GUIDs. Each accessor answers nothing when nothing is registered.
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IAffichageCourantClient::IID, adaptateur);
//   if (IPtr<IAffichageCourantClient> a = DonnerAffichageCourantClient()) a->RafraichirAffichageCourant(true);

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The connected user's set of extracted modules.
struct IModulesExtraitsUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{F890732C-710F-4469-B8B3-083749FCE716}")
    virtual void AjouterModuleExtrait(uint32_t ANumeroModule) = 0;
    virtual void EnleverModuleExtrait(uint32_t ANumeroModule) = 0;
};

// The display engine of the main window, as the client-side functions use it.
struct IAffichageCourantClient : virtual IInterface
{
    ORV_INTERFACE("{FA65E699-66A6-4094-9899-37CDA8A773AE}")
    // The name (identifier) of the current display, "MODULESCURSUS" for instance.
    virtual QString NomAffichageCourant() = 0;
    // Adds the articles to the selection of the current display's primary list and of each of
    // its lists.
    virtual void AjouterALaSelectionDesListes(const std::vector<uint32_t>& ANumeros) = 0;
    virtual void RafraichirAffichageCourant(bool AAvecListePrimaire) = 0;
};

// The connected user's visibility of the articles of the base.
struct IVisibiliteUtilisateurClient : virtual IInterface
{
    ORV_INTERFACE("{638EC0A5-4710-4E1A-ADE8-887C4A0FFE88}")
    virtual bool ModuleVisible(uint32_t ANumeroModule) = 0;
};

// Questions on the modules of the open base, answered by the layer that owns their tables.
struct IRequetesModulesClient : virtual IInterface
{
    ORV_INTERFACE("{0E31F1F6-648A-4AA4-83E0-00B0BEE5533A}")
    virtual bool ModuleExiste(uint32_t ANumeroModule) = 0;
    // Whether a cursus holds the module (a cursus-module relation names it).
    virtual bool ModuleUtiliseParUnCursus(uint32_t ANumeroModule) = 0;
    // The user copy that owns the module, 0 for none.
    virtual uint32_t CopieUtilisateurProprietaireModule(uint32_t ANumeroModule) = 0;
    // The name of the user-group copy of a user copy, empty when it has none.
    virtual QString NomCopieGroupeDeCopieUtilisateur(uint32_t ANumeroCopieUtilisateur) = 0;
    // The text of the course type of that ident, empty when there is none.
    virtual QString LibelleTypologieCoursDIdent(uint32_t AIdentTypologie) = 0;
};

inline IPtr<IModulesExtraitsUtilisateur> DonnerModulesExtraitsUtilisateur()
{
    return DonnerExtension<IModulesExtraitsUtilisateur>();
}
inline IPtr<IAffichageCourantClient> DonnerAffichageCourantClient()
{
    return DonnerExtension<IAffichageCourantClient>();
}
inline IPtr<IVisibiliteUtilisateurClient> DonnerVisibiliteUtilisateurClient()
{
    return DonnerExtension<IVisibiliteUtilisateurClient>();
}
inline IPtr<IRequetesModulesClient> DonnerRequetesModulesClient()
{
    return DonnerExtension<IRequetesModulesClient>();
}

} // namespace orv
