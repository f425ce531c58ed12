#pragma once
// The service of the parents of students, as far as the client side calls it; the resource
// service, which also links resources with subjects, is in ServiceRessource.h. The records of
// the domain tables (TypeResponsable) are declared with their tables; the service passes them by
// reference.

#include "data/acces/ServicesEleves.h"
#include "data/acces/ServiceRessource.h"

#include <cstdint>

namespace orv {

struct TypeResponsable;

struct IServiceResponsable : virtual IInterface
{
    ORV_INTERFACE("{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")
    virtual void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) = 0;
    virtual IPtr<IResultat> ModifierAutorisationSMSTableau(const TTableauNumeros& ATableauResponsables, bool AValeur,
                                                           TypeOptionOperationTableau AOption) = 0;
    // Sets the parents' DestinataireEnvoiInfo.
    virtual IPtr<IResultat> ModifierAutorisationEmailTableau(const TTableauNumeros& ATableauResponsables, bool AValeur,
                                                             TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauResponsables,
                                             TypeOptionOperationTableau AOption) = 0;
    // Give the parents that profession / family situation (0 when the entry is deleted).
    virtual IPtr<IResultat> ModifierProfessionTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                      uint32_t /*ANumeroProfession*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierProfessionTableau");
    }
    virtual IPtr<IResultat> ModifierSituationTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                     uint32_t /*ANumeroSituation*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierSituationTableau");
    }
    // Gives the parents that mobile prefix (the default SMS prefix rewrites them).
    virtual IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& /*ATableauResponsables*/,
                                                                      const QString& /*AIndicatif*/,
                                                                      TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceResponsable", "ModifierTelephonePortableIndicatifTableau");
    }
};

inline IPtr<IServiceResponsable> DonnerServiceResponsable(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceResponsable>(AListe);
}

} // namespace orv
