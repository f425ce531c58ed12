#pragma once
// How the rest of the program reaches the users base: through the users-base management
// registered as an extension (IGestionBaseUtilisateurs), whose base is this program's
// TBaseXiUtilisateursOV. The table accessors never raise: without a registered users base (or
// one of another kind) they answer none, and callers take that as "no users base".
//
// The current server profile is kept by ident, so that it survives a reload of the users base;
// start-up sets it to the single-workstation profile before the login dialog.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

#include <cstdint>

namespace orv {

class TBaseXiUtilisateursOV;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;
struct IGestionBaseUtilisateurs;

IPtr<IGestionBaseUtilisateurs> DonnerGestionBaseUtilisateurs();
// The registered users base, none when absent or of another kind.
TBaseXiUtilisateursOV* DonnerBaseUtilisateurs();
TXiUtilisateur* DonnerTableUtilisateurs();
TXiGroupeUtilisateurs* DonnerTableGroupesUtilisateurs();
TXiProfilServeur* DonnerTableProfilsServeur();
TXiAffectationUtilisateur* DonnerTableAffectationsUtilisateurs();

uint32_t DonnerIdentProfilServeurCourant();
void DefinirIdentProfilServeurCourant(uint32_t AIdent);
// The number of the current profile in the profiles table, 0 when absent.
uint32_t DonnerNumeroProfilServeurCourant();
// Stores the ident of the profile of that number (0 when there is none).
void DefinirNumeroProfilServeurCourant(uint32_t ANumero);

} // namespace orv
