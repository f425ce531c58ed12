#pragma once
// What the presence column reads of the display engine and the resource list screens: the
// primary list genre of the current display composition and the genre of the resource list
// shown. Process-wide values that the display engine and the list screens set; reset with the
// base's globals.

#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

// GL_Aucune until the display engine sets it.
TypeGenreListe GenreListePrimaireCourante();
void DefinirGenreListePrimaireCourante(TypeGenreListe AGenre);

// The resource list shown: 0 teachers (the default), 2 classes (or their TD groups and options).
inline constexpr int32_t GenreListeProfesseurs = 0;
inline constexpr int32_t GenreListeClasses = 2;
int32_t GenreListeRessourcesCourante();
void DefinirGenreListeRessourcesCourante(int32_t AGenre);

void ReinitialiserAffichageCourant();

} // namespace orv
