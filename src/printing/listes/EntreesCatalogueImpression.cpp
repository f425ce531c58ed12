/*
 * Supplies two fixed tables that describe what can be printed or exported from each display. The
 * main table ties a path of one to three segments to a form class name, an optional list type, a
 * key and a flag; the second ties further keys to dotted paths whose segments match rows of the
 * main one. Both tables are private to this translation unit and are reached through two accessors
 * that hand out read-only views without searching, filtering or copying. Any lookup, joining of
 * segments or registration of forms is therefore left to the caller, which has to combine the two
 * tables itself.
 */
#include "printing/listes/EntreesCatalogueImpression.h"

#include <array>

namespace orv {

namespace {

using L = TypeEnumereListe;

// The course and booking-request grids ("COURS.GRILLEOZMNG", "DEMANDE.GRILLEOZMNG") are
// registered by their own dialogs' library, with the rule that makes a grid showing no resource
// unprintable.
const std::vector<TEntreeCatalogueImpression> KEntrees = {
    {{u"MATIERES", u"LISTE"}, "TFicheImpMatiereListe", L::ListeImpressionMatiere, u"ImpListeMatiere", false},
    {{u"MATIERES", u"CONTRAINTES"}, "TFicheImpMatiereListe", L::ListeImpressionMatiere, u"ImpListeMatiere", false},
    {{u"MATIERES", u"SERVICE"}, "TFicheimpServiceMatiere", L::ListeImpressionServiceMatiere, u"ImpServiceMatiere", false},
    {{u"PROFESSEURS", u"LISTE"}, "TFicheImpEnseignantListe", L::ListeImpressionProf, u"ImpEnseignantListe", false},
    {{u"PROFESSEURS", u"IDENTITE"}, "TFicheImpEnseignantFicheIdent", std::nullopt, u"ImpEnseignantFicheIdent", false},
    {{u"PROFESSEURS", u"OCCUPATION"}, "TFicheImpTauxOccupation", std::nullopt, u"ImpEnseignantTauxOccupation", false},
    {{u"PROFESSEURS", u"CFASUIVIHEBDO"}, "TFicheImpEnseignantRealiseParSemaine", std::nullopt, u"ImpEnseignantRealiseParSemaine", false},
    {{u"PROFESSEURS", u"CFABASESTATUTAIRE"}, "TFicheImpEnseignantBaseAnnuStat", std::nullopt, u"ImpEnseignantBaseAnnuStat", false},
    {{u"PROFESSEURS", u"CFAECARTST3"}, "TFicheImpEnseignantVisualisationTempsNonUtilise", std::nullopt, u"ImpEnseignantVisualisationTempsNonUtilise", false},
    {{u"PROFESSEURS", u"CFARECAPANNUEL"}, "TFicheImpEnseignantRecapitulatifAnnuel", std::nullopt, u"ImpEnseignantRecapitulatifAnnuel", false},
    {{u"PROFESSEURS", u"PRESENCE"}, "TFicheImpEnseignantDomaineDePresence", std::nullopt, u"ImpEnseignantDomaineDePresence", false},
    {{u"PROFESSEURS", u"SERVICE"}, "TFicheimpServiceEnseignant", L::ListeImpressionServiceProf, u"ImpServiceEnseignant", false},
    {{u"PROFESSEURS", u"COURSRESSOURCE"}, "TFicheImpCoursDeRessource", std::nullopt, u"ImpEnseignantCoursDeRess", true},
    {{u"PROFESSEURS", u"GRILLEOZMNG"}, "TFicheImpressionEmploi", std::nullopt, u"ImpEnseignantOZM", true},
    {{u"PROFESSEURS", u"GRILLEINDISPONG"}, "TFicheImpressionOccupation", std::nullopt, u"ImpEnseignantIndisponibilite", false},
    {{u"PROFESSEURS", u"GRILLEINDISPONG", u"INDISPOSPLANNING"}, "TFicheImpressionOccupation", std::nullopt, u"ImpEnseignantIndisponibilitePlanning", false},
    {{u"PROFESSEURS", u"PLANNINGHEBDONG"}, "TFicheImpressionPlanningSemaine", std::nullopt, u"ImpEnseignantPlanningParSemaine", true},
    {{u"PROFESSEURS", u"PLANNINGRESSNG"}, "TFicheImpressionPlanningGeneral", std::nullopt, u"ImpEnseignantPlanningGeneral", false},
    {{u"PROFESSEURS", u"PROGRAMME"}, "TFicheImpProgramme", std::nullopt, u"ImpEnseignantProgramme", false},
    {{u"PROFESSEURS", u"DEBUTCOURS"}, "TFicheImpDebutCours", std::nullopt, u"ImpEnseignantDebutCours", false},
    {{u"MODULESCURSUS", u"CURSUS"}, "TFicheImpCursus", std::nullopt, u"ImpChoixCursus", false},
    {{u"MODULESCURSUS", u"MODULES"}, "TFicheImpModule", std::nullopt, u"ImpChoixModule", false},
    {{u"CLASSES", u"LISTE"}, "TFicheImpDiplomeListe", L::ListeImpressionClasse, u"ImpDiplomeListe", false},
    {{u"CLASSES", u"INTERVENANT"}, "TFicheImpEquipePedagogique", std::nullopt, u"ImpEquipePedagogique", false},
    {{u"CLASSES", u"PRESENCE"}, "TFicheImpDiplomeDomaineDePresence", std::nullopt, u"ImpDiplomeDomaineDePresence", false},
    {{u"CLASSES", u"LISTEELEVES"}, "TFicheImpDiplomeEleve", std::nullopt, u"ImpDiplomeEleve", false},
    {{u"CLASSES", u"OCCUPATION"}, "TFicheImpTauxOccupation", std::nullopt, u"ImpDiplomeTauxOccupation", false},
    {{u"CLASSES", u"APPMATIERE"}, "TFicheImpDiplomeCursus", std::nullopt, u"ImpDiplomeCursus", false},
    {{u"CLASSES", u"LIENS"}, "TFicheImpDiplomeLiens", std::nullopt, u"ImpDiplomeLiens", false},
    {{u"CLASSES", u"SERVICE"}, "TFicheimpServiceDiplome", L::ListeImpressionServiceClasse, u"ImpServiceDiplome", false},
    {{u"CLASSES", u"COURSRESSOURCE"}, "TFicheImpCoursDeRessource", std::nullopt, u"ImpDiplomeCoursDeRess", true},
    {{u"CLASSES", u"GRILLEOZMNG"}, "TFicheImpressionEmploi", std::nullopt, u"ImpDiplomeOZM", true},
    {{u"CLASSES", u"GRILLEINDISPONG"}, "TFicheImpressionOccupation", std::nullopt, u"ImpDiplomeIndisponibilite", false},
    {{u"CLASSES", u"GRILLEINDISPONG", u"INDISPOSPLANNING"}, "TFicheImpressionOccupation", std::nullopt, u"ImpDiplomeIndisponibilitePlanning", false},
    {{u"CLASSES", u"PLANNINGHEBDONG"}, "TFicheImpressionPlanningSemaine", std::nullopt, u"ImpDiplomePlanningParSemaine", true},
    {{u"CLASSES", u"PLANNINGRESSNG"}, "TFicheImpressionPlanningGeneral", std::nullopt, u"ImpDiplomePlanningGeneral", false},
    {{u"CLASSES", u"MATIEREPERSO"}, "TFicheImpMatierePerso", std::nullopt, u"ImpMatierePerso", false},
    {{u"CLASSES", u"OCCUPATIONMATIERE"}, "TFicheImpOccupationMatiere", std::nullopt, u"ImpOccupationMatiere", false},
    {{u"CLASSES", u"DEBUTCOURS"}, "TFicheImpDebutCours", std::nullopt, u"ImpDiplomeDebutCours", false},
    {{u"ETUDIANTS", u"LISTE"}, "TFicheImpEleveListe", L::ListeImpressionEleve, u"ImpEleveListe", false},
    {{u"ETUDIANTS", u"COMPOSANTE"}, "TFicheImpEleveListe", L::ListeImpressionEleve, u"ImpEleveListe", false},
    {{u"ETUDIANTS", u"IDENTITE"}, "TFicheImpEleveFicheIdent", std::nullopt, u"ImpEleveFicheIdent", false},
    {{u"ETUDIANTS", u"COURSRESSOURCE"}, "TFicheImpCoursDeRessource", std::nullopt, u"ImpEtudiantCoursDeRess", true},
    {{u"ETUDIANTS", u"PRESENCE"}, "TFicheImpEleveDomaineDePresence", std::nullopt, u"ImpEtudiantDomaineDePresence", false},
    {{u"ETUDIANTS", u"GRILLEOZMNG"}, "TFicheImpressionEmploi", std::nullopt, u"ImpEtudiantOZM", true},
    {{u"GROUPES", u"LISTE"}, "TFicheImpGroupeListe", L::ListeImpressionGroupe, u"ImpGroupeListe", false},
    {{u"GROUPES", u"LISTEELEVES"}, "TFicheImpGroupeEleve", std::nullopt, u"ImpGroupeEleve", false},
    {{u"GROUPES", u"COURSRESSOURCE"}, "TFicheImpCoursDeRessource", std::nullopt, u"ImpGroupeCoursDeRess", false},
    {{u"GROUPES", u"COMPOSANTE"}, "TFicheImpGroupeParties", std::nullopt, u"ImpGroupeParties", false},
    {{u"GROUPES", u"GRILLEINDISPONG"}, "TFicheImpressionOccupation", std::nullopt, u"ImpGroupeIndisponibilite", false},
    {{u"GROUPES", u"GRILLEINDISPONG", u"INDISPOSPLANNING"}, "TFicheImpressionOccupation", std::nullopt, u"ImpGroupeIndisponibilitePlanning", false},
    {{u"GROUPES", u"GRILLEOZMNG"}, "TFicheImpressionEmploi", std::nullopt, u"ImpGroupeOZM", true},
    {{u"SALLES", u"LISTE"}, "TFicheImpSalleListe", L::ListeImpressionSalle, u"ImpSalleListe", false},
    {{u"SALLES", u"INTERVENANT"}, "TFicheImpEquipePedagogique", std::nullopt, u"ImpSalleIntervenant", false},
    {{u"SALLES", u"OCCUPATION"}, "TFicheImpTauxOccupation", std::nullopt, u"ImpSalleTauxOccupation", false},
    {{u"SALLES", u"SERVICE"}, "TFicheimpServiceSalle", L::ListeImpressionServiceSalle, u"ImpServiceSalle", false},
    {{u"SALLES", u"GRILLEINDISPONG"}, "TFicheImpressionOccupation", std::nullopt, u"ImpSalleIndisponibilite", false},
    {{u"SALLES", u"GRILLEINDISPONG", u"INDISPOSPLANNING"}, "TFicheImpressionOccupation", std::nullopt, u"ImpSalleIndisponibilitePlanning", false},
    {{u"SALLES", u"GRILLEOZMNG"}, "TFicheImpressionEmploi", std::nullopt, u"ImpSalleOZM", true},
    {{u"SALLES", u"PLANNINGHEBDONG"}, "TFicheImpressionPlanningSemaine", std::nullopt, u"ImpSallePlanningParSemaine", true},
    {{u"SALLES", u"PLANNINGRESSNG"}, "TFicheImpressionPlanningGeneral", std::nullopt, u"ImpSallePlanningGeneral", false},
    {{u"COURS", u"LISTE"}, "TFicheImpCoursListe", L::ListeImpressionCours, u"ImpCoursListe", false},
    {{u"COURS", u"PLANNINGGENERALNG"}, "TFicheImpressionPlanningGeneral", std::nullopt, u"ImpCoursPlanningGeneral", false},
    {{u"PROFESSEURS", u"GRILLEOZMNG", u"PUBLIHTML"}, "TFicheImpressionEmploi", std::nullopt, u"ImpEnseignantOZMHTML", false},
    {{u"CLASSES", u"GRILLEOZMNG", u"PUBLIHTML"}, "TFicheImpressionEmploi", std::nullopt, u"ImpDiplomeOZMHTML", false},
    {{u"SALLES", u"GRILLEOZMNG", u"PUBLIHTML"}, "TFicheImpressionEmploi", std::nullopt, u"ImpSalleOZMHTML", false},
    {{u"SPECIAL", u"CALENDRIER"}, "TFicheImpCalendrier", std::nullopt, u"ImpCalendrier", false},
    {{u"SPECIAL", u"ETATSPARTICULIERS"}, "TFicheImpEtatsParticuliers", std::nullopt, u"ImpEtatsParticuliers", false},
    {{u"SPECIAL", u"FEUILLEPRESENCE"}, "TFicheImpFeuillePresence", std::nullopt, u"ImpFeuillePresence", false},
    {{u"SPECIAL", u"ETIQUETTE"}, "TFicheImpressionEtiquette", std::nullopt, u"EtiquettesPublipostage", false},
    {{u"PROFESSEURS", u"EXPORTICAL"}, "TFicheExportICAL", std::nullopt, u"ImpEnseignantIcal", false},
    {{u"CLASSES", u"EXPORTICAL"}, "TFicheExportICAL", std::nullopt, u"ImpDiplomeIcal", false},
    {{u"ETUDIANTS", u"EXPORTICAL"}, "TFicheExportICAL", std::nullopt, u"ImpEtudiantIcal", false},
    {{u"SALLES", u"EXPORTICAL"}, "TFicheExportICAL", std::nullopt, u"ImpSalleIcal", false},
    {{u"EXPORTICAL"}, "TFicheExportICAL", std::nullopt, u"ImpEnseignantIcal", false},
    {{u"PROFESSEURS", u"EXPORTAUTOMATIQUEICAL"}, "TFicheExportAutomatiqueICAL", std::nullopt, u"ImpEnseignantAutoIcal", false},
    {{u"CLASSES", u"EXPORTAUTOMATIQUEICAL"}, "TFicheExportAutomatiqueICAL", std::nullopt, u"ImpDiplomeAutoIcal", false},
    {{u"ETUDIANTS", u"EXPORTAUTOMATIQUEICAL"}, "TFicheExportAutomatiqueICAL", std::nullopt, u"ImpEtudiantAutoIcal", false},
    {{u"SALLES", u"EXPORTAUTOMATIQUEICAL"}, "TFicheExportAutomatiqueICAL", std::nullopt, u"ImpSalleAutoIcal", false},
    {{u"EXPORTAUTOMATIQUEICAL"}, "TFicheExportAutomatiqueICAL", std::nullopt, u"ImpEnseignantAutoIcal", false},
    {{u"DEMANDE", u"LISTE"}, "TFicheImpDemandeReservationListe", L::ListeImpressionDemandeReservation, u"ImpDemandeReservationListe", false},
    {{u"DEMANDE", u"HISTORIQUE"}, "TFicheImpSuiviDeDemandeListe", L::ListeImpressionSuiviDeDemandes, u"ImpSuiviDeDemandesListe", false},
    {{u"ABSENCEELEVE", u"GRILLEABSENCES"}, "TFicheImpFeuillePresence", std::nullopt, u"ImpFeuillePresence", false},
    {{u"ABSENCEELEVE", u"FEUILLEAPPEL"}, "TFicheImpFeuillePresence", std::nullopt, u"ImpFeuillePresence", false},
    {{u"ABSENCEELEVE", u"ABSENCEELEVE"}, "TFicheImpAbsenceListe", L::ListeImpressionAbsenceEleve, u"ImpAbsenceEleveListe", false},
    {{u"GESTIONAPPELS", u"APPELSNONFAITS"}, "TFicheImpAppelsNonFaits", std::nullopt, u"ImpAppelsNonFaits", false},
    {{u"ETUDIANTS", u"COURSMANQUES"}, "TFicheImpCoursManques", std::nullopt, u"ImpCoursManques", false},
    {{u"GESTIONAPPELS", u"GESTIONAPPELS"}, "TFicheImpCoursObligatoire", L::ListeImpressionCoursPourAbsences, u"ImpAbsCoursObligatoire", false},
    {{u"ETUDIANTS", u"RELEVEABSENCES"}, "TFicheImpAbsenceReleve", std::nullopt, u"ImpAbsenceEleveReleve", false},
    {{u"PARENTS", u"PARENTS"}, "TFicheImpParentListe", std::nullopt, u"ImpParentListe", false},
};

// Each pair gives a key that is absent from the fourth column of KEntrees, followed by a path in
// dotted form. The path must stay in step with the segments there: "MODULESCURSUS.CURSUS"
// corresponds to the row {MODULESCURSUS, CURSUS}, whose own key is ImpChoixCursus, so ImpCursus
// and ImpListeCursus are two more keys for that one path. A path of one segment has no dot, as
// with EXPORTAUTOMATIQUEICAL. The explicit size matters when editing: a sixth pair without raising
// the 5 does not compile, whereas removing a pair without lowering it leaves a value-initialised
// element at the end.
constexpr std::array<TCleSupplementaireImpression, 5> KClesSupplementaires{{
    {u"ImpCursus", u"MODULESCURSUS.CURSUS"},
    {u"ImpListeCursus", u"MODULESCURSUS.CURSUS"},
    {u"ImpModule", u"MODULESCURSUS.MODULES"},
    {u"ImpListeModule", u"MODULESCURSUS.MODULES"},
    {u"ImpExportManuelLumerel", u"EXPORTAUTOMATIQUEICAL"},
}};

} // namespace

const std::vector<TEntreeCatalogueImpression>& EntreesCatalogueImpression()
{
    // The reference points at the one vector with static storage duration, so pointers and
    // iterators into it stay valid until static destruction, and no caller can add or reorder
    // rows. The vector is filled during dynamic initialisation of this translation unit. Code in
    // another unit that runs while its own globals are being constructed has no guaranteed order
    // relative to that, so this accessor should be called only once static initialisation is over,
    // for instance from main onwards. Copying the result into a local vector would duplicate every
    // row, which a plain traversal does not need.
    return KEntrees;
}

// These pairs complement the rows of EntreesCatalogueImpression and do not carry a form class,
// list type or flag of their own. To get those for ImpListeModule, a caller takes its path
// "MODULESCURSUS.MODULES", finds the row with the segments MODULESCURSUS and MODULES, and reads
// TFicheImpModule, an empty list type and false from it. Renaming a segment in the main table
// therefore means changing the matching dotted path as well, since the compiler does not check
// that the two agree and the pair would simply stop matching any row.
std::span<const TCleSupplementaireImpression> ClesSupplementairesCatalogueImpression()
{
    // The array converts implicitly to a span holding a pointer and the length 5, so the result is
    // cheap to pass by value and owns nothing. It remains valid after the call because the array
    // has static storage duration; a local array here would leave the span dangling. Being
    // constexpr, the array is built at compile time, so unlike the vector it can be read even
    // while the globals of other translation units are still being constructed. The const element
    // type keeps callers from modifying the shared pairs.
    return KClesSupplementaires;
}

} // namespace orv
