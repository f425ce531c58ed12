/*
 * Turns a list kind into its identifier by using the ordinal as an index into a constant table.
 * The table must follow the order of TypeEnumereListe exactly, since nothing compares the two at
 * compile time.
 */
#include "presentation/colonnes/EnumereListe.h"

#include <array>

namespace orv {

QLatin1StringView NomEnumereListe(TypeEnumereListe AListe)
{
    // A surplus name does not compile, but a forgotten one does: the last slots would then be null
    // pointers, and the names after the gap would each belong to the kind before.
    static constexpr std::array<const char*, NombreEnumereListe> noms{
        "ListeAffichageMatiere",
        "ListeImpressionMatiere",
        "ListeAffichageModule",
        "ListeImpressionModule",
        "ListeAffichageCursus",
        "ListeImpressionCursus",
        "ListeAffichageProf",
        "ListeImpressionProf",
        "ListeAffichageGroupe",
        "ListeImpressionGroupe",
        "ListeAffichageClasse",
        "ListeImpressionClasse",
        "ListeAffichageSalle",
        "ListeImpressionSalle",
        "ListeAffichageEleve",
        "ListeImpressionEleve",
        "ListeAffichageParents",
        "ListeImpressionParents",
        "ListeAffichageCours",
        "ListeImpressionCours",
        "ListeAffichageCoursPourAbsences",
        "ListeImpressionCoursPourAbsences",
        "ListeAffichageServiceMatiere",
        "ListeImpressionServiceMatiere",
        "ListeAffichageServiceProf",
        "ListeImpressionServiceProf",
        "ListeAffichageServiceClasse",
        "ListeImpressionServiceClasse",
        "ListeAffichageServiceSalle",
        "ListeImpressionServiceSalle",
        "ListeAffichageDemandeReservation",
        "ListeImpressionDemandeReservation",
        "ListeAffichageSuiviDeDemandes",
        "ListeImpressionSuiviDeDemandes",
        "ListeAffichageCourrier",
        "ListeAffichageArchiveCourrier",
        "ListeImpressionDebutCours",
        "ListeAffichageArchiveSMS",
        "ListeAffichageAbsenceEleve",
        "ListeImpressionAbsenceEleve",
        "ListeAffichageCoursAppelOblig",
        "ListeAffichageAppelsNonFaits",
        "ListeAffichageGrilleAbsenceEleve",
        "ListeAffichageCoursManques",
        "ListeAffichageCoursNonPlaces",
    };
    const size_t i = size_t(AListe);
    // A value cast from a stored number may lie beyond the table: 44 gives
    // "ListeAffichageCoursNonPlaces", 45 gives an empty view. The views point to string literals
    // and stay valid for the whole run.
    return i < noms.size() ? QLatin1StringView(noms[i]) : QLatin1StringView();
}

} // namespace orv
