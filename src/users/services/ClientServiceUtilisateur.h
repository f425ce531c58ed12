#pragma once
// The client side of the users' service on a users base, as the administration screens call it:
// each call answers true when the service made the change and false when there is no such
// service or it refused (the screens show their own message; the refusal itself is not passed
// on). Logins and passwords are given in clear and scrambled here, as the service stores them.

#include "platform/rtl/Statut.h"

#include <cstdint>
#include <functional>

class QString;

namespace orv {

class TBaseXiUtilisateursOV;
struct IServiceUtilisateur;

// The same calls when the caller tells why a change failed (an import's report): success, or the
// service's reason (a base without users' service says so too).
TStatut StatutAppelServiceUtilisateur(TBaseXiUtilisateursOV* ABase, const std::function<void(IServiceUtilisateur&)>& AAppel);

bool ModifierLoginUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, const QString& ALogin);
bool ModifierNomUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, const QString& ANom);
bool ModifierMDPModifiableUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, bool AMDPModifiable);
bool ModifierAdminPotentielUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, bool AAdminPotentiel);
// Only for an existing user, and, unless forced, one allowed to change his own password.
bool ModifierMotDePasseUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur, const QString& AMotDePasse,
                                   bool AForcer);
bool SupprimerUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t ANumeroUtilisateur);

} // namespace orv
