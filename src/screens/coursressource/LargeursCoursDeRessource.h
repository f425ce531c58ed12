#pragma once
// The standard widths of the courses-of-a-resource columns for a screen-size class. The name and
// room columns widen with the class; the duration, place, state, level-1, subject and
// other-resource columns keep theirs. Classes below 1152 × 864 take the widths of 1152 × 864;
// TailleImp gives the printed widths.
//
//   const TLargeursCoursDeRessource L = LargeursCoursDeRessource(TypeGenreResolution::Taille1280X1024);
//   // L.Nom == 195, L.Salle == 110
// Threads: any (pure).

#include <cstdint>

namespace orv {

enum class TypeGenreResolution : uint8_t;

struct TLargeursCoursDeRessource
{
    int32_t Duree = 50;
    int32_t Nom = 145;
    int32_t Place = 110;
    int32_t Etat = 25;
    int32_t Niveau1 = 70;
    int32_t Salle = 60;
    int32_t Matiere = 120;
    int32_t Autre = 80;
};

// The class the widths are taken at: the class itself, raised to Taille1152X864 when smaller.
TypeGenreResolution ClasseLargeursCoursDeRessource(TypeGenreResolution AClasse);

TLargeursCoursDeRessource LargeursCoursDeRessource(TypeGenreResolution AClasse);

} // namespace orv
