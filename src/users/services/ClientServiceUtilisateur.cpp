/*
 * Sends each change of a user to the users' service found through the base's proxy list, looked up
 * anew at every call. Most functions go through Appeler, which turns a null base, an absent
 * service or an exception into false. StatutAppelServiceUtilisateur takes a separate path, for
 * callers that need a status with a reason. Only the password change reads the base's user table
 * before it calls the service.
 */
#include "users/services/ClientServiceUtilisateur.h"

#include "data/acces/ServicesOV.h"
#include "platform/rtl/StatutException.h"
#include "users/services/Messages.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"

#include <QString>

#include <functional>

namespace orv {

namespace {

// Runs one call of the base's users' service; any refusal answers false.
bool Appeler(TBaseXiUtilisateursOV* ABase, const std::function<void(IServiceUtilisateur&)>& AAppel)
{
    if (!ABase)
        return false;
    try {
        IPtr<IServiceUtilisateur> service = DonnerServiceUtilisateur(ABase->ListeProxies());
        if (!service)
            return false;
        // AAppel returns nothing, so a refusal can only show as an exception: true means that the
        // call came back without one.
        AAppel(*service);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TStatut StatutAppelServiceUtilisateur(TBaseXiUtilisateursOV* ABase, const std::function<void(IServiceUtilisateur&)>& AAppel)
{
    IPtr<IServiceUtilisateur> service = ABase ? DonnerServiceUtilisateur(ABase->ListeProxies()) : IPtr<IServiceUtilisateur>();
    // A null base and a base without the service end with the same message, and AAppel is not run.
    if (!service)
        return TStatut::Echec(servicesutilisateurs::MsgServiceUtilisateurAbsent());
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel(*service);
        return TStatut::Succes();
    });
}

bool ModifierLoginUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, const QString& ALogin)
{
    TypeLoginCrypte login;
    login.Affecter(ALogin);
    return Appeler(ABase, [&](IServiceUtilisateur& S) { S.ModifierLogin(ANumeroUtilisateur, login); });
}

bool ModifierNomUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, const QString& ANom)
{
    return Appeler(ABase, [&](IServiceUtilisateur& S) { S.ModifierNom(ANumeroUtilisateur, ANom); });
}

bool ModifierMDPModifiableUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, bool AMDPModifiable)
{
    return Appeler(ABase, [&](IServiceUtilisateur& S) { S.ModifierMDPModifiable(ANumeroUtilisateur, AMDPModifiable); });
}

bool ModifierAdminPotentielUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, bool AAdminPotentiel)
{
    return Appeler(ABase, [&](IServiceUtilisateur& S) { S.ModifierAdminPotentiel(ANumeroUtilisateur, AAdminPotentiel); });
}

bool ModifierMotDePasseUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, const QString& AMotDePasse,
                                   bool AForcer)
{
    TypeUtilisateur utilisateur;
    // The user must be in the table even when AForcer is set: forcing lifts only the next check,
    // on MDPModifiable.
    if (!ABase || !ABase->FXiUtilisateur || !ABase->FXiUtilisateur->TryGet(ANumeroUtilisateur, utilisateur))
        return false;
    if (!AForcer && !utilisateur.MDPModifiable)
        return false;
    TypeMotDePasseCrypte motDePasse;
    motDePasse.Affecter(AMotDePasse);
    return Appeler(ABase, [&](IServiceUtilisateur& S) { S.ModifierMotDePasse(ANumeroUtilisateur, motDePasse); });
}

bool SupprimerUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur)
{
    return Appeler(ABase, [&](IServiceUtilisateur& S) { S.Supprimer(ANumeroUtilisateur); });
}

} // namespace orv
