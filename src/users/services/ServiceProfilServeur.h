#pragma once
// TServiceProfilServeur: the server profiles of the users base. A single-profile table holds one
// profile at most. The operations that name the connection a call came from keep the checks of
// a serving process, which knows each connection's address; this program has no registry of
// connections, so every sender other than the local caller (IdentConnexionLocale) is unknown:
// the local caller loads a profile that has no host yet and unloads any loaded profile, and
// nothing else passes those checks. Deleting a profile deletes its assignments through the
// assignment service, then the profile, in one transaction.

#include "data/acces/ServicesOV.h"
#include "users/services/ServiceBaseUtilisateurs.h"

namespace orv {

class TServiceProfilServeur : public TServiceBaseUtilisateurs, public virtual IServiceProfilServeur
{
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    ORV_INTERFACES(TServiceBaseUtilisateurs, IServiceProfilServeur)

    void Creer(const QString& ANom, const QString& APortTcp, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroProfilServeur, const QString& ANom) override;
    void ModifierPortTcp(uint32_t ANumeroProfilServeur, const QString& APortTcp) override;
    void SupprimerAssociationPosteHote(uint32_t ANumeroProfilServeur) override;
    void ModifierBaseAssociee(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, const QString& ANomBase,
                              bool APourCopiePlanning) override;
    void ModifierPlanningCharge(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool ACharge,
                                const QString& ANomPosteHote) override;
    void ModifierPlanningEnService(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool AEnService) override;
    void Supprimer(uint32_t ANumeroProfilServeur) override;

protected:
    void DefinirProxies() override { EnregistrerService(IServiceProfilServeur::IID); }

private:
    template <class F>
    void Modifier(uint32_t ANumero, F AChangement);
};

} // namespace orv
