#pragma once
// The kinds of establishment of a base: the client wrappers of their service and the
// test of a kind that cannot go. The wrappers never raise: a refusal is a failure carrying the
// service's reason, which the screen that asked tells.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// A kind's label holds at most this many characters (the table's capacity).
inline constexpr int LongueurMaxLibelleGenreEtablissement = 25;

// Creates the kind: its number, or the service's reason (a service giving no number is a
// failure). No table cursor moves.
TStatutOu<uint32_t> CreerGenreEtablissement(TBaseXiOV& ABase, const QString& ALibelle);
TStatut ModifierLibelleGenreEtablissement(TBaseXiOV& ABase, uint32_t AGenre, const QString& ALibelle);
TStatut SupprimerGenreEtablissement(TBaseXiOV& ABase, uint32_t AGenre);
// The kind current in ABase's table.
TStatut SupprimerGenreEtablissementCourant(TBaseXiOV& ABase);
// An establishment of ABase is of the current kind, or the table does not let it go.
bool GenreEtablissementNonSupprimable(TBaseXiOV& ABase);

} // namespace orv
