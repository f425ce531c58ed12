/*
 * Declares two services that specialise the shared resource service by fixing the kind of part
 * they create. Single creations go to the base class's CreerRessource, and the partition-array
 * forms repeat the single creation for each partition. Failures in an array come back in the
 * returned result, while the numbers of the new parts come back through the output vector.
 */
#pragma once
// TServiceTD and TServiceOption: the parts of classes. Besides the shared resource operations
// they create a part in several partitions at once, and a TD may be marked outside teaching.
//
//   TTableauNumeros crees;
//   IPtr<IResultat> r = DonnerServiceTD(liste)->CreerPourTableauPartition("G1", "Groupe 1", {p1, p2}, true, 0,
//                                                                         OOT_ContinuerSiErreur, crees);

#include "business/services/ServicesRessources.h"
#include "services/ressources/ServiceRessourceOV.h"

namespace orv {

class TServiceTD : public TServiceRessource, public virtual IServiceTD
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceTD)

    void Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
               uint32_t AEffectif, uint32_t& ANumeroCree) override;
    // ANumerosCrees is overwritten and lists successes only, so it can be shorter than
    // ATableauPartitions.
    IPtr<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                              const TTableauNumeros& ATableauPartitions, bool ACreerRelationsTDs,
                                              uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                              TTableauNumeros& ANumerosCrees) override;
    // Raises if the resource is not a TD; the array form below reports this in its result when
    // told to continue.
    void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) override;
    IPtr<IResultat> ModifierHorsEnseignementTableau(const TTableauNumeros& ATableauRessources, bool AHorsEnseignement,
                                                    TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServiceOption : public TServiceRessource, public virtual IServiceOption
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceOption)

    void Creer(const QString& ACode, const QString& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
               uint32_t& ANumeroCree) override;
    // Takes no flag for links, unlike the TD form: an option is always created with them
    // requested.
    IPtr<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom,
                                              const TTableauNumeros& ATableauPartition, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption,
                                              TTableauNumeros& ANumerosCrees) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
