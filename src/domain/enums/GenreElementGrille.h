#pragma once
// The kind of element a timetable grid shows, and the conversions between list kinds, grid kinds
// and resource kinds: a list's grid screen takes its grid kind from the current list kind, a grid
// names its resources by kind, a grid context answers the resource kind of its element.

#include <cstdint>

namespace orv {

enum class TypeGenreListe : uint8_t;
enum class TypeGenreRessourceEx : uint8_t;

enum class TypeGenreElementGrille : uint8_t {
    geg_Professeur,
    geg_Classe,
    geg_Salle,
    geg_Cours,
    geg_Eleve,
    geg_Groupe,
    geg_DemandeReservation
};

// Each reads its argument modulo 128: a caller may carry a flag in the top bit.
TypeGenreElementGrille GenreElementGrilleDuGenreListe(TypeGenreListe AGenre);
TypeGenreListe GenreListeDuGenreElementGrille(TypeGenreElementGrille AGenre);
TypeGenreRessourceEx GenreRessourceExDuGenreElementGrille(TypeGenreElementGrille AGenre);
TypeGenreElementGrille GenreElementGrilleDuGenreRessourceEx(TypeGenreRessourceEx AGenre);

} // namespace orv
