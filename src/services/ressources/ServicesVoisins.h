#pragma once
// The services the resource and partition services call that other parts of the program
// implement, as these services call them (the cursus of resources: data/acces/ServicesCursus.h),
// and the look-up that leaves a step out when the base's service list does not hold the service
// (a kind of service not built in this edition).
// The services that land later complete these interfaces; their GUIDs are theirs.
//
//   if (IPtr<IServiceRessourceCursus> s = ServiceRecense<IServiceRessourceCursus>(FListeProxies))
//       s->EnleverTousLesCursusDeLaRessource(n, TypeOptionOperationTableau::OOT_AnnulerSiErreur);

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/acces/ServicesCursus.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <cstdint>

namespace orv {

enum class TypeGenreIndividuMessage : uint8_t;

// The service registered under I's GUID, none when the list holds none.
template <class I>
IPtr<I> ServiceRecense(const TListeProxiesServicesInvocables* AListe)
{
    if (!AListe || !AListe->ProxyRecense(I::IID))
        return {};
    return AListe->DonnerInterface<I>();
}

// What the sent letters and SMS do when the person they name disappears.
struct IServiceLettreEnvoyeeOV : virtual IInterface
{
    ORV_INTERFACE("{38A4B43E-6D70-4341-9A53-C84DB226E520}")
    virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) = 0;
};

struct IServiceSMSEnvoyeOV : virtual IInterface
{
    ORV_INTERFACE("{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")
    virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) = 0;
};

} // namespace orv
