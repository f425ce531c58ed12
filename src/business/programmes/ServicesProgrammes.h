#pragma once
// The services of teaching programmes and of their contents, as the client side calls them.
// Their implementations belong to the reference-data services; each operation but the deletions
// raises on failure or refusal. The accessors take the interface from a base's service list by
// its GUID at every call.
//
//   IPtr<IServiceProgramme> s = DonnerServiceProgramme(base->ListeProxies());

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct IServiceProgrammeContenu : virtual IInterface
{
    ORV_INTERFACE("{8F0611F7-7E3C-44F9-9874-52713F1D2D4E}")
    virtual void Creer(uint32_t ANumeroProgramme, const QString& ANom, uint32_t& ANumeroCree) = 0;
    // ANombre contents named from ATexte.
    virtual void CreerXNouveaux(uint32_t ANumeroProgramme, int32_t ANombre, const QString& ATexte,
                                std::vector<uint32_t>& ANumerosCrees) = 0;
    virtual void ModifierNom(uint32_t ANumeroProgrammeContenu, const QString& ANomProgrammeContenu) = 0;
    virtual void ModifierDescription(uint32_t ANumeroProgrammeContenu, const QString& ADescriptionProgrammeContenu) = 0;
    // With AAvecInversion the content that held that order takes the former order of this one.
    virtual void ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                                 bool AAvecInversion) = 0;
    virtual void ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammeContenus,
                                             TypeOptionOperationTableau AOption) = 0;
};

// The operations of IServiceProgrammeContenu in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceProgrammeContenu{"Creer", "CreerXNouveaux", "ModifierNom",
    "ModifierDescription", "ModifierNoOrdre", "ModifierNbSeance", "SupprimerTableau"};

struct IServiceProgramme : virtual IInterface
{
    ORV_INTERFACE("{37AC7B7E-5814-48FB-9FA4-05690717C132}")
    virtual void Creer(uint32_t ANumeroRessource, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroProgramme, const QString& ANomProgramme) = 0;
    virtual void ModifierDeploiement(uint32_t ANumeroProgramme, bool AEstDeploye) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammes,
                                             TypeOptionOperationTableau AOption) = 0;
    // Associates the programme with a teaching service: the subject, the classes or parts and the
    // teachers.
    virtual void AssocierUnService(uint32_t ANumeroProgramme, const std::vector<uint32_t>& ATableauRessource,
                                   const std::vector<uint32_t>& ATableauProf, uint32_t ANumeroMatiere) = 0;
    virtual void EnleverLeServiceAssocie(uint32_t ANumeroProgramme) = 0;
    virtual void EnleverLeServiceAssocieI(uint32_t AIdentRPR) = 0;
};

// The operations of IServiceProgramme in slot order, for the report of service operations without a test.
inline constexpr std::array OperationsIServiceProgramme{"Creer", "ModifierNom", "ModifierDeploiement",
    "SupprimerTableau", "AssocierUnService", "EnleverLeServiceAssocie", "EnleverLeServiceAssocieI"};

inline IPtr<IServiceProgrammeContenu> DonnerServiceProgrammeContenu(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceProgrammeContenu>(AListe);
}
inline IPtr<IServiceProgramme> DonnerServiceProgramme(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceProgramme>(AListe);
}

} // namespace orv
