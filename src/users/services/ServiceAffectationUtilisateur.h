#pragma once
// TServiceAffectationUtilisateur: the assignments of the users base, one user in one group for
// one server profile (a second assignment of a user for a profile is refused by the table's
// index). Only a potential administrator is put into the administration group by Creer; moving
// an assignment to that group (ModifierGroupe) is not refused.

#include "data/acces/ServicesOV.h"
#include "users/services/ServiceBaseUtilisateurs.h"

namespace orv {

class TServiceAffectationUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceAffectationUtilisateur
{
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    ORV_INTERFACES(TServiceBaseUtilisateurs, IServiceAffectationUtilisateur)

    void Creer(uint32_t ANumeroProfilServeur, uint32_t ANumeroUtilisateur, uint32_t ANumeroGroupe,
               uint32_t& ANumeroCree) override;
    void ModifierGroupe(uint32_t ANumeroAffectation, uint32_t ANumeroGroupe) override;
    void Supprimer(uint32_t ANumeroAffectation) override;

protected:
    void DefinirProxies() override { EnregistrerService(IServiceAffectationUtilisateur::IID); }
};

} // namespace orv
