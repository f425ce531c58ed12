#pragma once
// What a new course made without a template takes beyond its sheet: the course type and the
// weighting the creating screen holds (the creation form's choices, the free-room search's
// remembered ones). They are handed in, never read from a table's cursor that any caller moves.
//
//   CreerCoursSelonFiche(fiche, TypeProprietesNouveauCours{.Typologie = t, .Ponderation = p}, 0);
//
// Threads: a value; nothing is kept.

#include <cstdint>

namespace orv {

struct TypeProprietesNouveauCours
{
    // 0: the new course keeps the service's own.
    uint32_t Typologie = 0;
    // Given to both weightings of the course; 0: the service's own.
    uint32_t Ponderation = 0;
};

} // namespace orv
