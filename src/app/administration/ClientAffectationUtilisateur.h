#pragma once
// The client operations on the users base's assignments, as the administration screens call
// them: each takes the assignment service from the users base's service list, calls it and
// answers true, or false when it raised (the error is not passed on; the screens show their own
// message or nothing).
//
//   AffecterUtilisateurAuGroupe(base, utilisateur, groupe, profil);   // creates or moves
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TBaseXiUtilisateursOV;

// Puts the user into the group for that profile: a new assignment when he has none, nothing
// when his assignment already names the group, his assignment moved otherwise.
bool AffecterUtilisateurAuGroupe(TBaseXiUtilisateursOV* ABase, uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil);
bool CreerAffectationUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe);
bool SupprimerAffectationUtilisateur(TBaseXiUtilisateursOV* ABase, uint32_t AAffectation);

} // namespace orv
