#pragma once
// The import of another users base, serialised as a users file is for a client
// (TGestionBaseUtilisateurs::SerialiserVersStream): its groups (matched by name), users (by
// login) and assignments (by profile and user; the other base's single-workstation profile is
// this one's) are merged into the open users base through the users-base services, creating
// what is missing (ACreer) and updating what exists (AMettreAJour). An unknown group is created
// even without ACreer when one of its members' logins is known here. The administration group
// and the supervisor are never overwritten. Groups and users matched but not updated bring no
// assignment.
//
// The answer is none when everything merged. A stream that cannot be read merges nothing and
// answers the reading's error; a group, user or assignment that could not be merged is skipped
// and its failure becomes a child of the answer ("Importation incomplète de la base des
// utilisateurs"). The counters count the groups and users created and updated.

#include "users/services/ServiceBaseUtilisateurs.h"

namespace orv {

class TStream;
struct IInstanciateurBase;

struct IServiceImportBaseUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{03638431-D4AB-4983-9913-2CD19A3CC7D0}")
    [[nodiscard]] virtual IPtr<IResultat> RecupererDonnees(TStream* AFluxBaseUtilisateurs, bool ACreer, bool AMettreAJour,
                                                           uint32_t& ANbGroupesUtilisateursCrees,
                                                           uint32_t& ANbGroupesUtilisateursModifies,
                                                           uint32_t& ANbUtilisateursCrees,
                                                           uint32_t& ANbUtilisateursModifies) = 0;
};

class TServiceImportBaseUtilisateurs : public TServiceBaseUtilisateurs, public virtual IServiceImportBaseUtilisateurs
{
public:
    // AInstanciateur makes the temporary base the stream is read into (the open base's own).
    TServiceImportBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateursOV* ABase,
                                   const IPtr<IInstanciateurBase>& AInstanciateur,
                                   TChangementsBaseUtilisateurs* AChangements = nullptr);
    ORV_INTERFACES(TServiceBaseUtilisateurs, IServiceImportBaseUtilisateurs)

    [[nodiscard]] IPtr<IResultat> RecupererDonnees(TStream* AFluxBaseUtilisateurs, bool ACreer, bool AMettreAJour,
                                                   uint32_t& ANbGroupesUtilisateursCrees,
                                                   uint32_t& ANbGroupesUtilisateursModifies,
                                                   uint32_t& ANbUtilisateursCrees,
                                                   uint32_t& ANbUtilisateursModifies) override;

protected:
    void DefinirProxies() override { EnregistrerService(IServiceImportBaseUtilisateurs::IID); }

private:
    IPtr<IInstanciateurBase> FInstanciateur;
};

} // namespace orv
