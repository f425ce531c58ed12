#pragma once
// TServiceModule: modules, the blocks of subjects that cursus share.
//
//   IPtr<IServiceModule> s = DonnerServiceModule(base->ListeProxies());
//   uint32_t tronc = 0;
//   s->CreerAvecCode("Tronc commun", "TC", tronc);
//
// A duplicate takes the first free copy name with the same code, the subjects and the families.
// A module that a cursus holds is not deleted. The subject-in-cursus and family services are
// looked up at each call; without a family service the families are left out. Rights are
// checked at every call.
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesCursus.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TServiceModule : public TServiceOV, public virtual IServiceModule
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceModule)

    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void CreerAvecCode(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) override;
    void Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree) override;
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauModules, TTableauNumeros& AModulesCrees,
                                     TOption AOption) override;
    void ModifierLibelle(uint32_t ANumeroModule, const QString& ALibelle) override;
    void ModifierCode(uint32_t ANumeroModule, const QString& ACode) override;
    void ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur) override;
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauModules, uint32_t ANumeroCopieUtilisateur,
                                           TOption AOption) override;
    void Supprimer(uint32_t ANumeroModule) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModules, TOption AOption) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
