#pragma once
// The kinds of the lists whose columns the catalogue describes: a display kind and a print kind
// per list. The list screens name their lists by these values; the stored column settings are
// kept under them.

#include <cstdint>

namespace orv {

enum class TypeEnumereListe : uint8_t
{
    ListeAffichageCours,
    ListeImpressionCours,
    ListeAffichageCoursPourAbsences,
    ListeImpressionCoursPourAbsences,
    ListeAffichageParents,
    ListeAffichageAbsenceEleve,
    ListeImpressionAbsenceEleve,
    ListeAffichageGrilleAbsenceEleve,
    ListeAffichageCoursNonPlaces,
};
inline constexpr int32_t NombreEnumereListe = 9;

} // namespace orv
