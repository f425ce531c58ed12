#pragma once
// The services of the parents of students and of the subjects of resources, as far as the client
// side calls them. The records of the domain tables (TypeResponsable) are declared with their
// tables; the service passes them by reference.

#include "data/acces/ServiceOV_Eleve.h"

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
};

// The resources' links with subjects. AGenreRessource is the ordinal of the resource's kind
// (TypeGenreRessource: Professeur 0, Groupe 1, Classe 2, TD 3, Option 4, Salle 5); a personal
// subject of 0 means none.
struct IServiceRessource : virtual IInterface
{
    ORV_INTERFACE("{32B01E50-A3AD-4153-90CA-120E403F01B4}")
    virtual void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint8_t AGenreRessource,
                                uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) = 0;
    virtual IPtr<IResultat> AjouterMatiereAuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroMatiere,
                                                    uint8_t AGenreRessource, uint32_t ANumeroMatierePerso,
                                                    TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> ModifierMatierePersoDuTableau(const TTableauNumeros& ATableauRessources,
                                                          uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                          bool AUniquement, TypeOptionOperationTableau AOption) = 0;
    virtual IPtr<IResultat> EnleverMatieresAuTableau(const TTableauNumeros& ATableauRessources,
                                                     const TTableauNumeros& ATableauMatieres,
                                                     TypeOptionOperationTableau AOption) = 0;
    // Creates a resource of that kind in a transaction of its own; ANumeroCree is its number.
    virtual void CreerRessource(uint8_t AGenreRessource, const QString& ACode, const QString& ANom,
                                const QString& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                uint32_t& ANumeroCree) = 0;
    // Adds to each resource of the first array the partition at the same position of the second.
    virtual IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                       const TTableauNumeros& ATableauPartition,
                                                       TypeOptionOperationTableau AOption) = 0;
};

inline IPtr<IServiceResponsable> DonnerServiceResponsable(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceResponsable>(AListe);
}
inline IPtr<IServiceRessource> DonnerServiceRessource(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceRessource>(AListe);
}

} // namespace orv
