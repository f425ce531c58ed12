#pragma once
// TServicePonderation: the weighting service. It names no user operation and checks no
// functional right. The default weighting can be neither changed nor deleted, and a weighting
// that a course carries (as first or second weighting) cannot be deleted.
//
//   (void)CreerPartage<TServicePonderation>(liste, netBase, base);
//
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TXiPonderation;

class TServicePonderation : public TServiceOV, public virtual IServicePonderation
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServicePonderation)

    void Creer(uint32_t AValeur, uint32_t& ANumero) override;
    void ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) override;
    void Supprimer(uint32_t ANumeroPonderation) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPonderation,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiPonderation* Ponderations() const;
};

} // namespace orv
