#pragma once
// The kinds of the lists whose columns the catalogue describes. Display kinds begin with
// ListeAffichage, print kinds with ListeImpression; for most lists the display kind is even and
// its print kind the next value. The ordinals are stored in the user's column settings: they
// never change, and a new kind only goes at the end.

#include <QLatin1StringView>

#include <cstdint>

namespace orv {

enum class TypeEnumereListe : uint8_t
{
    ListeAffichageMatiere, // 0
    ListeImpressionMatiere, // 1
    ListeAffichageModule, // 2
    ListeImpressionModule, // 3
    ListeAffichageCursus, // 4
    ListeImpressionCursus, // 5
    ListeAffichageProf, // 6
    ListeImpressionProf, // 7
    ListeAffichageGroupe, // 8
    ListeImpressionGroupe, // 9
    ListeAffichageClasse, // 10
    ListeImpressionClasse, // 11
    ListeAffichageSalle, // 12
    ListeImpressionSalle, // 13
    ListeAffichageEleve, // 14
    ListeImpressionEleve, // 15
    ListeAffichageParents, // 16
    ListeImpressionParents, // 17
    ListeAffichageCours, // 18
    ListeImpressionCours, // 19
    ListeAffichageCoursPourAbsences, // 20
    ListeImpressionCoursPourAbsences, // 21
    ListeAffichageServiceMatiere, // 22
    ListeImpressionServiceMatiere, // 23
    ListeAffichageServiceProf, // 24
    ListeImpressionServiceProf, // 25
    ListeAffichageServiceClasse, // 26
    ListeImpressionServiceClasse, // 27
    ListeAffichageServiceSalle, // 28
    ListeImpressionServiceSalle, // 29
    ListeAffichageDemandeReservation, // 30
    ListeImpressionDemandeReservation, // 31
    ListeAffichageSuiviDeDemandes, // 32
    ListeImpressionSuiviDeDemandes, // 33
    ListeAffichageCourrier, // 34
    ListeAffichageArchiveCourrier, // 35
    ListeImpressionDebutCours, // 36
    ListeAffichageArchiveSMS, // 37
    ListeAffichageAbsenceEleve, // 38
    ListeImpressionAbsenceEleve, // 39
    ListeAffichageCoursAppelOblig, // 40
    ListeAffichageAppelsNonFaits, // 41
    ListeAffichageGrilleAbsenceEleve, // 42
    ListeAffichageCoursManques, // 43
    ListeAffichageCoursNonPlaces, // 44
};
inline constexpr int32_t NombreEnumereListe = 45;
static_assert(int32_t(TypeEnumereListe::ListeAffichageCoursNonPlaces) + 1 == NombreEnumereListe);

// The kind's identifier as written above, for messages and tests; empty beyond the last kind.
QLatin1StringView NomEnumereListe(TypeEnumereListe AListe);

} // namespace orv
