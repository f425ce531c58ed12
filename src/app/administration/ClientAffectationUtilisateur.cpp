#include "app/administration/ClientAffectationUtilisateur.h"

#include "data/acces/ServicesOV.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"

#include <exception>

namespace orv {

bool CreerAffectationUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe)
{
    try {
        IPtr<IServiceAffectationUtilisateur> service = ABase ? DonnerServiceAffectationUtilisateur(ABase->ListeProxies()) : nullptr;
        if (!service)
            return false;
        uint32_t cree = 0;
        service->Creer(AProfil, AUtilisateur, AGroupe, cree);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SupprimerAffectationUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t AAffectation)
{
    try {
        IPtr<IServiceAffectationUtilisateur> service = ABase ? DonnerServiceAffectationUtilisateur(ABase->ListeProxies()) : nullptr;
        if (!service)
            return false;
        service->Supprimer(AAffectation);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool AffecterUtilisateurAuGroupe(TBaseXiUtilisateursOV* ABase, uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil)
{
    if (!ABase || !ABase->FXiAffectationUtilisateur)
        return false;
    TypeAffectationUtilisateur a;
    const uint32_t affectation = ABase->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, a);
    if (affectation == 0)
        return CreerAffectationUtilisateur(ABase, AProfil, AUtilisateur, AGroupe);
    if (a.NumeroGroupeUtilisateurs == AGroupe)
        return true;
    try {
        IPtr<IServiceAffectationUtilisateur> service = DonnerServiceAffectationUtilisateur(ABase->ListeProxies());
        if (!service)
            return false;
        service->ModifierGroupe(affectation, AGroupe);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orv
