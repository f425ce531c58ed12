#pragma once
// The letter-template and SMS-template services, as the initial articles of a base use them:
// each creation is an ordinary transaction of its own. The message services implement them and
// register them in the base's service list under their GUIDs.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

struct IServiceLettreTypeOV : virtual IInterface
{
    ORV_INTERFACE("{AC100ACF-E93F-4860-99E1-8A04BB3029D3}")
    // Creates a template whose document (the stream's content) becomes an external file of that
    // name; ANumeroCree receives its number. Raises on failure.
    virtual void Creer(const QString& ANomFichier, TFluxSerialisable* AStream, TypeOrigineCreationLettreType AOrigine,
                       const QString& ALibelle, TypeCategorieMessage ACategorie, double ADateCreation,
                       TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                       const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
};

struct IServiceSMSTypeOV : virtual IInterface
{
    ORV_INTERFACE("{ED11B2D9-9338-40BC-BB3B-DBD78C62B23F}")
    // Creates an SMS template; ANumeroCree receives its number. Raises on failure.
    virtual void Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
                       TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                       const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
};

IPtr<IServiceLettreTypeOV> DonnerServiceLettreTypeOV(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceSMSTypeOV> DonnerServiceSMSTypeOV(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
