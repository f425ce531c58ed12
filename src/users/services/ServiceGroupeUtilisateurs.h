#pragma once
// TServiceGroupeUtilisateurs: the user groups of the users base. There is at most one group of
// kind GA_Admin made by Creer (a group changed to that kind later is not refused); the
// administration group cannot be renamed or deleted. Deleting a group deletes its assignments
// through the assignment service, then the group, in one transaction.

#include "data/acces/ServicesOV.h"
#include "users/services/ServiceBaseUtilisateurs.h"

namespace orv {

class TServiceGroupeUtilisateurs : public TServiceBaseUtilisateurs, public virtual IServiceGroupeUtilisateurs
{
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    ORV_INTERFACES(TServiceBaseUtilisateurs, IServiceGroupeUtilisateurs)

    void Creer(const QString& ANom, TypeGenreAutorisation AAutorisations, const std::vector<uint8_t>& ADroits,
               uint32_t& ANumero) override;
    void ModifierNom(uint32_t ANumeroGroupe, const QString& ANom) override;
    void ModifierAutorisations(uint32_t ANumeroGroupe, TypeGenreAutorisation AAutorisations) override;
    void ModifierDroits(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits) override;
    void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroGroupe, bool ADeconnexionAuto, uint32_t ADelai) override;
    void Supprimer(uint32_t ANumeroGroupe) override;

protected:
    void DefinirProxies() override { EnregistrerService(IServiceGroupeUtilisateurs::IID); }

private:
    template <class F>
    void Modifier(uint32_t ANumero, F AChangement);
};

} // namespace orv
