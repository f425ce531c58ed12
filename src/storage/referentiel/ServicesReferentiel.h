#pragma once
// The reference-data services the initial articles of the stored reference tables go through,
// each call one transaction of its own (the family and calendar services are declared with
// their tables). The reference-data and calendar services implement them
// and register them in the base's service list under their GUID; every operation raises on
// failure.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/ServiceCalendrier.h"

#include <QString>

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;
struct TypeEtablissement;

struct IServiceStatutProfesseur : virtual IInterface
{
    ORV_INTERFACE("{B6A53098-4F42-4C26-B505-1655CA41DA3B}")
    // Creates a teacher status of that name from its annual quota and its T1 and T3 parts (in
    // centihours); the service derives the rest.
    virtual void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumero) = 0;
    // Marks the status as the default one (ADefaut true) or unmarks it.
    virtual void ModifierDefaut(uint32_t ANumero, bool ADefaut) = 0;
};

struct IServiceSousFamille : virtual IInterface
{
    ORV_INTERFACE("{0E9CB759-C639-4D23-92EB-71DB1F26E1E5}")
    // Checks that the family exists and creates the sub-family of that name in it.
    virtual void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumero) = 0;
};

struct IServiceGenreEtablissement : virtual IInterface
{
    ORV_INTERFACE("{8E65387B-168E-484A-B7ED-200880AAAC63}")
    virtual void Creer(const QString& ALibelle, uint32_t& ANumero) = 0;
};

struct IServiceEtablissement : virtual IInterface
{
    ORV_INTERFACE("{DC7CF487-8BC3-4EE8-9A6F-306B8D2C415B}")
    // Creates the establishment described (its ident is the table's).
    virtual void Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero) = 0;
};

IPtr<IServiceStatutProfesseur> DonnerServiceStatutProfesseur(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceSousFamille> DonnerServiceSousFamille(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceGenreEtablissement> DonnerServiceGenreEtablissement(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceEtablissement> DonnerServiceEtablissement(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
