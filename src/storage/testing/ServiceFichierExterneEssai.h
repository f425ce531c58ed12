#pragma once
// Test helper: an external files service that does nothing but count the calls the stored base
// makes to it when a base is read (RollBack) and once it is saved (SupprimerRollBackInformations).
//
//   IPtr<TServiceFichierExterneCompteur> service = CreerPartage<TServiceFichierExterneCompteur>();
//   base.DeclarerService(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(service.get()));

#include "core/objet/ObjetInterfacable.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"

namespace orv::test {

class TServiceFichierExterneCompteur : public TObjetInterfacable, public virtual IServiceFichierExterne
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFichierExterne)

    void CreerFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override {}
    void CreerEnregistrement(const QString&, uint32_t, int64_t, const QString&, uint32_t&) override {}
    void CreerEnregistrementFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override {}
    void ModifierNomFichier(uint32_t, const QString&) override {}
    void ModifierFichier(uint32_t, TFluxSerialisable*, bool) override {}
    bool ModifierEnregistrement(uint32_t, TFluxSerialisable*) override { return false; }
    bool RenommerFichierPhysique(const QString&, const QString&, uint32_t) override { return false; }
    void GestionFichierPhysiqueAbsent(uint32_t) override {}
    void SupprimerFichier(uint32_t, bool) override {}
    bool SupprimerFichierPhysique(uint32_t) override { return false; }
    void SupprimerArticle(uint32_t) override {}
    void SupprimerFichiersObsoletes() override {}
    void SupprimerRollBackInformations() override { ++Purges; }
    void RollBack() override { ++RollBacks; }

    int32_t RollBacks = 0;
    int32_t Purges = 0;
};

} // namespace orv::test
