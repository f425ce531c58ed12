#pragma once
// The services of cursus, modules and their subject entries, as far as the client side calls
// them.

#include "data/acces/ServicesEleves.h"

#include <cstdint>

namespace orv {

struct IServiceCursus : virtual IInterface
{
    ORV_INTERFACE("{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}")
    // The relation cursus-module created.
    virtual void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) = 0;
};

struct IServiceModule : virtual IInterface
{
    ORV_INTERFACE("{F816C161-4206-45AA-9F49-C1C62EFB4BD5}")
    virtual IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauModules, TTableauNumeros& AModulesCrees,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModules,
                                             TypeOptionOperationTableau AOption) = 0;
};

struct IServiceMatiereCursus : virtual IInterface
{
    ORV_INTERFACE("{87748C19-B65E-4845-B5BA-5BBD18251124}")
    // Deletes the subject entries and the choice labels (with their entries); the number of
    // those that could not be deleted.
    virtual void SupprimerMatieresPourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                              const TTableauNumeros& ATableauLibelles, uint32_t& ANombreEchecs,
                                              TypeOptionOperationTableau AOption) = 0;
};

inline IPtr<IServiceCursus> DonnerServiceCursus(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCursus>(AListe);
}
inline IPtr<IServiceModule> DonnerServiceModule(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceModule>(AListe);
}
inline IPtr<IServiceMatiereCursus> DonnerServiceMatiereCursus(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceMatiereCursus>(AListe);
}

} // namespace orv
