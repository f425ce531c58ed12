#pragma once
// IServicePartition: the partitions of classes as screens and the resource service change them,
// in the service's slot order, and its accessor.
//
//   uint32_t n = 0;
//   DonnerServicePartition(base->ListeProxies())->Creer("Groupes", classe, n);

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IServicePartition : virtual IInterface
{
    ORV_INTERFACE("{8D5193C2-0D77-40F7-81B5-27C99611F202}")
    virtual void Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
    virtual IPtr<IResultat> CreerPourTableauClasse(const QString& ANom, const std::vector<uint32_t>& ATableauClasse,
                                                   TypeOptionOperationTableau AOption) = 0;
    // The copy of the partition and of its parts for the class, under the first free name;
    // ANumeroCree is the new partition (or the class's partition of that name).
    virtual void DupliquerPourLaClasse(uint32_t ANumeroPartition, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroPartition, const QString& ANom) = 0;
    virtual IPtr<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                                          const QString& AAncienNom, const QString& ANouveauNom,
                                                          TypeOptionOperationTableau AOption) = 0;
    // The parts go; the partition too unless its name is empty and its class stays.
    virtual void Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                             bool ASurSuppressionPromotion, TypeOptionOperationTableau AOption) = 0;
};

inline IPtr<IServicePartition> DonnerServicePartition(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServicePartition>(AListe);
}

} // namespace orv
