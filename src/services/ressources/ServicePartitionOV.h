#pragma once
// TServicePartition: the partitions of classes. It checks no functional right (the resource
// service that calls it checked them), names no user operation; its array forms open an
// enclosing transaction only under OOT_AnnulerSiErreur, for creation and renaming, never for
// deletion. The colours of a class's partitions are recomputed after a creation or a deletion.
//
//   IPtr<TServicePartition> s = CreerPartage<TServicePartition>(base->ListeProxies(), net, base);
// Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"
#include "services/ressources/ServicesPartitions.h"

namespace orv {

class TServicePartition : public TServiceOV, public virtual IServicePartition
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServicePartition)

    void Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    IPtr<IResultat> CreerPourTableauClasse(const QString& ANom, const std::vector<uint32_t>& ATableauClasse,
                                           TypeOptionOperationTableau AOption) override;
    // The first free name among N, then N cut to leave room for 2, 3…: a name in use moves to
    // the next one; any other refusal of the creation ends the call with it.
    void DupliquerPourLaClasse(uint32_t ANumeroPartition, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPartition, const QString& ANom) override;
    IPtr<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>& ATableauClasse, const QString& AAncienNom,
                                                  const QString& ANouveauNom, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions, bool ASurSuppressionPromotion,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
