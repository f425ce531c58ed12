#pragma once
// The reference-data services the initial articles of the stored reference tables go through,
// each call one transaction of its own (the family and calendar services are declared with
// their tables). The reference-data and calendar services implement them
// and register them in the base's service list under their GUID; every operation raises on
// failure.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/numerique/Type_OrigineConstruction.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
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
    ORV_INTERFACE("{356D8E0B-A15E-4B5B-88DF-76707D440E9B}")
    // Checks that the family exists and creates the sub-family of that name in it.
    virtual void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumero) = 0;
    virtual void ModifierNom(uint32_t /*ANumeroSousFamille*/, const QString& /*ANom*/)
    {
        OperationServiceAbsente("IServiceSousFamille", "ModifierNom");
    }
    // Destroys the sub-family's assignments, then the sub-family.
    virtual void Supprimer(uint32_t /*ANumeroSousFamille*/) { OperationServiceAbsente("IServiceSousFamille", "Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& /*ATableauSousFamilles*/,
                                             TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceSousFamille", "SupprimerTableau");
    }
};

// The operations of IServiceSousFamille in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceSousFamille{"Creer", "ModifierNom", "Supprimer", "SupprimerTableau"};

struct TypeGenreEtablissement;

struct IServiceGenreEtablissement : virtual IInterface
{
    ORV_INTERFACE("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")
    virtual void Creer(const QString& ALibelle, uint32_t& ANumero) = 0;
    virtual void CreerSurModele(TypeGenreEtablissement& /*AGenre*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceGenreEtablissement", "CreerSurModele");
    }
    virtual void ModifierLibelle(uint32_t /*ANumeroGenre*/, const QString& /*ALibelle*/)
    {
        OperationServiceAbsente("IServiceGenreEtablissement", "ModifierLibelle");
    }
    virtual void Supprimer(uint32_t /*ANumeroGenre*/) { OperationServiceAbsente("IServiceGenreEtablissement", "Supprimer"); }
};

// The operations of IServiceGenreEtablissement in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceGenreEtablissement{"Creer", "CreerSurModele", "ModifierLibelle",
    "Supprimer"};

struct IServiceEtablissement : virtual IInterface
{
    ORV_INTERFACE("{5D981312-A820-4519-BA00-D48C38EBEC75}")
    // Creates the establishment described (its ident is the table's).
    virtual void Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero) = 0;
    // The operations of the establishment screens, field by field; each raises on failure. A
    // service that offers only the creation above raises EServiceOperationAbsente.
    // Named apart from the creation above so that a service offering only that one hides nothing.
    virtual void CreerAvecRangEtRNE(uint32_t /*ARangEtablissement*/, const QString& /*ANumeroRNE*/, uint32_t& /*ANumeroCree*/)
    {
        OperationServiceAbsente("IServiceEtablissement", "CreerAvecRangEtRNE");
    }
    virtual void ModifierNom(uint32_t /*ANumero*/, const QString& /*ANom*/) { Absente("ModifierNom"); }
    virtual void ModifierRang(uint32_t /*ANumero*/, uint32_t /*ARang*/) { Absente("ModifierRang"); }
    virtual void ModifierAdresse(uint32_t /*ANumero*/, const QString& /*AAdresse*/) { Absente("ModifierAdresse"); }
    // Kind 0 clears it; a kind that names nothing is refused before anything is read.
    virtual void ModifierGenreEtablissement(uint32_t /*ANumero*/, uint32_t /*ANumeroGenre*/)
    {
        Absente("ModifierGenreEtablissement");
    }
    virtual void ModifierNumeroRNE(uint32_t /*ANumero*/, const QString& /*ANumeroRNE*/) { Absente("ModifierNumeroRNE"); }
    virtual void ModifierCP(uint32_t /*ANumero*/, const QString& /*ACodePostal*/) { Absente("ModifierCP"); }
    virtual void ModifierVille(uint32_t /*ANumero*/, const QString& /*AVille*/) { Absente("ModifierVille"); }
    virtual void ModifierTelSecretariat(uint32_t /*ANumero*/, const QString& /*ATel*/) { Absente("ModifierTelSecretariat"); }
    virtual void ModifierFax(uint32_t /*ANumero*/, const QString& /*AFax*/) { Absente("ModifierFax"); }
    virtual void ModifierOrigineConstruction(uint32_t /*ANumero*/, TypeOrigineConstruction /*AOrigine*/)
    {
        Absente("ModifierOrigineConstruction");
    }
    virtual void ModifierCheminExportLumerel(uint32_t /*ANumero*/, const QString& /*AChemin*/)
    {
        Absente("ModifierCheminExportLumerel");
    }
    virtual void ModifierNumeroHebergement(uint32_t /*ANumero*/, const QString& /*ANumeroHebergement*/)
    {
        Absente("ModifierNumeroHebergement");
    }

private:
    [[noreturn]] static void Absente(const char* AOperation) { OperationServiceAbsente("IServiceEtablissement", AOperation); }
};

// The operations of IServiceEtablissement in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceEtablissement{"Creer", "CreerAvecRangEtRNE", "ModifierNom",
    "ModifierRang", "ModifierAdresse", "ModifierGenreEtablissement", "ModifierNumeroRNE", "ModifierCP",
    "ModifierVille", "ModifierTelSecretariat", "ModifierFax", "ModifierOrigineConstruction",
    "ModifierCheminExportLumerel", "ModifierNumeroHebergement"};

IPtr<IServiceStatutProfesseur> DonnerServiceStatutProfesseur(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceSousFamille> DonnerServiceSousFamille(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceGenreEtablissement> DonnerServiceGenreEtablissement(const TListeProxiesServicesInvocables* AListe);
IPtr<IServiceEtablissement> DonnerServiceEtablissement(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
