#pragma once
// The kinds of establishment over the open base: the client wrappers of their service and the
// test of a kind that cannot go. The wrappers never raise: a refusal gives false.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

// A kind's label holds at most this many characters (the table's capacity).
inline constexpr int LongueurMaxLibelleGenreEtablissement = 25;

// Creates the kind; the table is positioned on it.
bool CreerGenreEtablissement(const QString& ALibelle);
bool ModifierLibelleGenreEtablissement(uint32_t AGenre, const QString& ALibelle);
bool SupprimerGenreEtablissement(uint32_t AGenre);
bool SupprimerGenreEtablissementCourant();
// An establishment is of the current kind, or the table does not let it go.
bool GenreEtablissementNonSupprimable();

} // namespace orv
