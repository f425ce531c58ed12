#pragma once
// The reference-data services the initial articles of the stored reference tables go through,
// each call one transaction of its own (the family and calendar services are declared with
// their tables). The reference-data and calendar services implement them
// and register them in the base's service list under their GUID; every operation raises on
// failure.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TListeProxiesServicesInvocables;
struct TypeEtablissement;

struct IServiceStatutProfesseur : virtual IInterface
{
    ORV_INTERFACE("{00467D1A-B16F-4254-AB2C-D1D2388CB62A}")
    // Creates a teacher status of that name from its annual quota and its T1 and T3 parts (in
    // centihours); the service derives the rest.
    virtual void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumero) = 0;
    virtual void ModifierNom(uint32_t ANumero, const QString& ANom) = 0;
    virtual void ModifierQuotite(uint32_t ANumero, int32_t AQuotite) = 0;
    virtual void ModifierT1(uint32_t ANumero, int32_t AT1) = 0;
    virtual void ModifierT2Forfait(uint32_t ANumero, int32_t AT2Forfait) = 0;
    virtual void ModifierT3(uint32_t ANumero, int32_t AT3) = 0;
    // Marks the status as the default one (ADefaut true) or unmarks it; the others keep theirs.
    virtual void ModifierDefaut(uint32_t ANumero, bool ADefaut) = 0;
    virtual void ModifierMaxT1ParSemaine(uint32_t ANumero, int32_t AMaxT1) = 0;
    virtual void ModifierMaxT1ParCycle(uint32_t ANumero, int32_t AMaxT1) = 0;
    // An empty week set changes nothing.
    virtual void ModifierDomaineApplication(uint32_t ANumero, const TypeDomaine& ADomaine) = 0;
    // Per status: its weeks plus ADomAAjouter, less ADomAEnlever.
    virtual IPtr<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>& ATableauStatutsProf,
                                                              const TypeDomaine& ADomAAjouter,
                                                              const TypeDomaine& ADomAEnlever,
                                                              TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierQuotiteHebdo(uint32_t ANumero, int32_t AQuotite) = 0;
    // The status's teachers move to another status first.
    virtual void Supprimer(uint32_t ANumero) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStatuts,
                                             TypeOptionOperationTableau AOption) = 0;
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
