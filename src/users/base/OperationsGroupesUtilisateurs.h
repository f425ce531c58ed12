#pragma once
// The client operations on user groups: each takes the service from the users base's service
// list (IServiceGroupeUtilisateurs, IServiceUtilisateur), calls it and answers true, or false
// when nothing was changed (the condition tested first failed, or the call raised: the error is
// not passed on, the administration screens show their own message).
//
// The administration group's kind and rights are never changed through them.
// Threads: the user-interface thread only.

#include "data/utilisateurs/GenreAutorisation.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;

// ABase: the users base whose service list is called (the registered one by default).
bool CreerGroupeUtilisateurs(const QString& ANom, TypeGenreAutorisation AAutorisations,
                             const std::vector<uint8_t>& ADroits, uint32_t& ANumero,
                             TBaseXiUtilisateursOV* ABase = nullptr);
bool ModifierNomGroupeUtilisateurs(uint32_t AGroupe, const QString& ANom, TBaseXiUtilisateursOV* ABase = nullptr);
// Only when the group exists, its kind differs from the new one and is not GA_Admin.
bool ModifierAutorisationsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreAutorisation AAutorisations,
                                             TBaseXiUtilisateursOV* ABase = nullptr);
// Only when the group exists, is not GA_Admin, and the stored array has the new one's length
// and other contents.
bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, const std::vector<uint8_t>& ADroits,
                                      TBaseXiUtilisateursOV* ABase = nullptr);
bool ModifierDroitsFonctionnelsGroupe(uint32_t AGroupe, const TypeDroitsFonctionnels& ADroits,
                                      TBaseXiUtilisateursOV* ABase = nullptr);
bool ModifierDeconnexionAutomatiqueGroupeUtilisateurs(uint32_t AGroupe, bool ADeconnexionAuto, uint32_t ADelai,
                                                      TBaseXiUtilisateursOV* ABase = nullptr);
// With AAvecUtilisateurs, the deletable users of the group's assignments are collected first
// (once per assignment), then the group is deleted, then each collected user.
bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs, TBaseXiUtilisateursOV* ABase = nullptr);

} // namespace orv
