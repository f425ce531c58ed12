#pragma once
// The list-reduction screen's visibility by owner: make visible or hidden every element owned
// by the members of a user group (or by one user), and tell whether the elements of a group
// (or user) still agree with its preference record. The elements are the subjects, resources,
// students, cursus and course templates of the base; an element without owner, or whose owner
// is no longer in the users base, never counts. Modules keep no visibility yet and are skipped.
//
//   DefinirVisibiliteGroupeProprietaire(contexte, true, QStringLiteral("Profs"));
//   if (VisibiliteGroupeDiffereDePreference(contexte, identGroupe)) ...
//
// Threads: the user-interface thread only; it reads the users base registered in the process.

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteVisibilite;

void DefinirVisibiliteGroupeProprietaire(const TContexteVisibilite& AContexte, bool AVisible, const QString& ANomGroupe);
// AUtilisateur: the user's number in the users base.
void DefinirVisibiliteUtilisateurProprietaire(const TContexteVisibilite& AContexte, bool AVisible, uint32_t AUtilisateur);
// AIdentGroupe: the group's ident in the users base. False when the group has no preference.
bool VisibiliteGroupeDiffereDePreference(const TContexteVisibilite& AContexte, uint32_t AIdentGroupe);
bool VisibiliteUtilisateurDiffereDePreference(const TContexteVisibilite& AContexte, uint32_t AUtilisateur);

} // namespace orv
