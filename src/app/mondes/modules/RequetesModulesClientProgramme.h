#pragma once
// TRequetesModulesClientProgramme: what the client-side functions of the modules
// (data/acces/FonctionsModules) ask of the base it is made over: whether a module exists or a cursus holds
// it, its owner and the owner's group, the name of a course type, and the connected user's flag
// of a module. Start-up registers it (CreerRequetesModulesClient) while a base is open, so that the confirmed
// deletion of modules leaves out and counts the modules a cursus uses.
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/InterfacesClient.h"

namespace orv {

class TBaseXiOV;

class TRequetesModulesClientProgramme : public TObjetInterfacable,
                                        public virtual IRequetesModulesClient,
                                        public virtual IVisibiliteUtilisateurClient
{
public:
    ORV_INTERFACES(TObjetInterfacable, IRequetesModulesClient, IVisibiliteUtilisateurClient)

    // ABase outlives the queries.
    explicit TRequetesModulesClientProgramme(TBaseXiOV& ABase) : FBase(ABase) {}

    bool ModuleExiste(uint32_t ANumeroModule) override;
    bool ModuleUtiliseParUnCursus(uint32_t ANumeroModule) override;
    uint32_t CopieUtilisateurProprietaireModule(uint32_t ANumeroModule) override;
    QString NomCopieGroupeDeCopieUtilisateur(uint32_t ANumeroCopieUtilisateur) override;
    QString LibelleTypologieCoursDIdent(uint32_t AIdentTypologie) override;
    bool ModuleVisible(uint32_t ANumeroModule) override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
