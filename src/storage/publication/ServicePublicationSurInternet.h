#pragma once
// The publication settings service, as the initial settings of a base use it: each operation
// is an ordinary transaction of its own on one article of the settings tree. The publication
// services implement it and register it in the base's service list under its GUID.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/acces/ServicesOV.h"
#include "domain/publication/TypesHttp.h"

#include <QString>

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;

struct IServicePublicationSurInternet : virtual IInterface
{
    ORV_INTERFACE("{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}")
    // Creates a node: both values take AValeur, Modifie takes AConserver; ANumero receives its
    // number. Raises on failure.
    virtual void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
                       TypeHttpVariable ATypeVariable, uint32_t& ANumero, bool APublie, bool AConserver) = 0;
    // Nothing when the value and Modifie already hold the arguments; otherwise sets the value,
    // the default value too when AModifie is false, and Modifie.
    virtual void ModifierValeur(uint32_t ANumero, const QString& AValeur, bool AModifie) = 0;
    // When Publie differs: sets Publie and Modifie.
    virtual void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) = 0;
    virtual void Supprimer(uint32_t ANumero) = 0;
    // Written only when it differs.
    virtual void ModifierIndice(uint32_t /*ANumero*/, uint32_t /*AIndice*/)
    {
        OperationServiceAbsente("IServicePublicationSurInternet", "ModifierIndice");
    }
};

IPtr<IServicePublicationSurInternet> DonnerServicePublicationSurInternet(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
