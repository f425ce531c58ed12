/*
 * Declares the contract for creating, editing and deleting course models, together with the
 * function that fetches the service from a list of proxies. A model is created from its name
 * alone; the number handed back then identifies it in the calls that set its other properties one
 * at a time. Each setter is a separate call, so a failure midway leaves the caller to deal with
 * the earlier ones. As the declarations follow the slot order, keep it when adding a method.
 */
#pragma once
// IServiceModeleCours: the course-template service, in its slot order. Every change to course
// templates goes through it; the operations without result raise on failure, the two on arrays
// answer a result that tells whether they failed.
//
//   IPtr<IServiceModeleCours> s = DonnerServiceModeleCours(base->ListeProxies());

#include "data/acces/ServiceRessource.h"
#include "domain/cours/Administre.h"
#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

struct IServiceModeleCours : virtual IInterface
{
    ORV_INTERFACE("{B86A02F0-B0EA-4196-9C67-0BDAC9446542}")
    virtual void Creer(const QString& ANomModele, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele) = 0;
    virtual void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) = 0;
    // One owner is given for all the models of the array; read the result, as a failure may not
    // raise.
    virtual IPtr<IResultat> ModifierProprietaireTableau(const TTableauNumeros& ATableauModelesCours,
                                                        uint32_t ANumeroProprietaire,
                                                        TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) = 0;
    virtual void ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) = 0;
    virtual void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) = 0;
    virtual void ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) = 0;
    virtual void ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo) = 0;
    virtual void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) = 0;
    // The kind and the number together designate the article; EnleverAdministre takes the same
    // pair to undo the addition.
    virtual void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                   uint32_t ANumeroAdministre) = 0;
    virtual void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                   uint32_t ANumeroAdministre) = 0;
    virtual void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) = 0;
    // Sets mobility and splitting together, so a caller changing one must pass the current value
    // of the other.
    virtual void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                                   TypeGenreFractionnement AFractionnement) = 0;
    virtual void Supprimer(uint32_t ANumeroModeleCours) = 0;
    virtual IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModelesCours,
                                             TypeOptionOperationTableau AOption) = 0;
};

inline IPtr<IServiceModeleCours> DonnerServiceModeleCours(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceModeleCours>(AListe);
}

} // namespace orv
