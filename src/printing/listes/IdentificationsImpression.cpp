/*
 * Holds a constant table of 71 print identifiers, each with a translation key and a French default
 * label; a print's position in the table is its rank. Searches by identifier all go through one
 * linear scan that answers -1 for an unknown name, and the label and rank functions turn that into
 * their own answer, an empty text or 0. Labels are resolved at each request and not kept here.
 * Inserting or moving a row changes the rank of the rows after it, so anything that relies on a
 * rank depends on this order.
 */
#include "printing/listes/IdentificationsImpression.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <array>

namespace orv {

namespace {

// Grouped as the list printing offers them: subjects and curricula, teachers, promotions,
// students, groupings, rooms, then courses and the other prints.
constexpr std::array<TypeIdentificationImpression, NombreIdentificationsImpression> TableIdentifications{{
    {u"ImpListeMatiere", u"EcrModeleImpressionImpListeMatiere", u"Liste des matières"},
    {u"ImpServiceMatiere", u"EcrModeleImpressionImpServiceMatiere", u"Décomptes horaires par famille des matières"},
    {u"ImpChoixCursus", u"EcrModeleImpressionImpChoixCursus", u"Liste de cursus / Détails des cursus"},
    {u"ImpChoixModule", u"EcrModeleImpressionImpChoixModule", u"Liste des modules / Matières des modules"},
    {u"ImpEnseignantListe", u"EcrModeleImpressionImpEnseignantListe", u"Liste des enseignants"},
    {u"ImpEnseignantFicheIdent", u"EcrModeleImpressionImpEnseignantFicheIdent", u"Fiches des enseignants"},
    {u"ImpEnseignantIndisponibilite", u"EcrModeleImpressionImpEnseignantIndisponibilite", u"Indisponibilités et occupations des enseignants"},
    {u"ImpEnseignantIndisponibilitePlanning", u"EcrModeleImpressionImpEnseignantIndisponibilitePlanning", u"Indisponibilités et occupations des enseignants"},
    {u"ImpEnseignantOZM", u"EcrModeleImpressionImpEnseignantOZM", u"Emploi du temps des enseignants"},
    {u"ImpEnseignantPlanningJour", u"EcrModeleImpressionImpEnseignantPlanningJour", u"Planning par jour par enseignant"},
    {u"ImpEnseignantPlanningParSemaine", u"EcrModeleImpressionImpEnseignantPlanningParSemaine", u"Planning hebdomadaire par enseignant"},
    {u"ImpEnseignantPlanningGeneral", u"EcrModeleImpressionImpEnseignantPlanningGeneral", u"Planning général par enseignant"},
    {u"ImpEnseignantProgramme", u"EcrModeleImpressionImpEnseignantProgramme", u"Programme des cours par enseignant"},
    {u"ImpEnseignantCoursDeRess", u"EcrModeleImpressionImpEnseignantCoursDeRess", u"Services par enseignant"},
    {u"ImpServiceEnseignant", u"EcrModeleImpressionImpServiceEnseignant", u"Décomptes horaires par famille des enseignants"},
    {u"ImpEnseignantDebutCours", u"EcrModeleImpressionImpEnseignantDebutCours", u"Début des cours par enseignant"},
    {u"ImpEnseignantTauxOccupation", u"EcrModeleImpressionImpEnseignantTauxOccupation", u"Taux d'occupation des enseignants"},
    {u"ImpEnseignantDomaineDePresence", u"EcrModeleImpressionImpEnseignantDomaineDePresence", u"Semaines de présence des enseignants"},
    {u"ImpEnseignantBaseAnnuStat", u"EcrModeleImpressionImpEnseignantBaseAnnuStat", u"Base annuelle statutaire"},
    {u"ImpEnseignantRealiseParSemaine", u"EcrModeleImpressionImpEnseignantRealiseParSemaine", u"Réalisé par semaine des enseignants"},
    {u"ImpEnseignantVisualisationTempsNonUtilise", u"EcrModeleImpressionImpEnseignantVisualisationTempsNonUtilise", u"Temps non utilisé des enseignants"},
    {u"ImpEnseignantRecapitulatifAnnuel", u"EcrModeleImpressionImpEnseignantRecapitulatifAnnuel", u"Récapitulatif annuel des enseignants"},
    {u"ImpDiplomeListe", u"EcrModeleImpressionImpDiplomeListe", u"Liste des promotions"},
    {u"ImpDiplomeIndisponibilite", u"EcrModeleImpressionImpDiplomeIndisponibilite", u"Indisponibilités et occupations des promotions"},
    {u"ImpDiplomeIndisponibilitePlanning", u"EcrModeleImpressionImpDiplomeIndisponibilitePlanning", u"Indisponibilités et occupations des promotions"},
    {u"ImpDiplomeOZM", u"EcrModeleImpressionImpDiplomeOZM", u"Emploi du temps des promotions"},
    {u"ImpDiplomePlanningJour", u"EcrModeleImpressionImpDiplomePlanningJour", u"Planning par jour des promotions"},
    {u"ImpDiplomePlanningParSemaine", u"EcrModeleImpressionImpDiplomePlanningParSemaine", u"Planning hebdomadaire des promotions"},
    {u"ImpDiplomePlanningGeneral", u"EcrModeleImpressionImpDiplomePlanningGeneral", u"Planning général des promotions"},
    {u"ImpEquipePedagogique", u"EcrModeleImpressionImpEquipePedagogique", u"Liste des intervenants des promotions"},
    {u"ImpDiplomeCursus", u"EcrModeleImpressionImpDiplomeCursus", u"Cursus des promotions"},
    {u"ImpDiplomeEleve", u"EcrModeleImpressionImpDiplomeEleve", u"Etudiants des promotions"},
    {u"ImpDiplomeLiens", u"EcrModeleImpressionImpDiplomeLiens", u"Liens entre promotions"},
    {u"ImpMatierePerso", u"EcrModeleImpressionImpMatierePerso", u"Matières personnalisées par promotion"},
    {u"ImpOccupationMatiere", u"EcrModeleImpressionImpOccupationMatiere", u"Volumes horaires par matière et par semaine des promotions"},
    {u"ImpDiplomeCoursDeRess", u"EcrModeleImpressionImpDiplomeCoursDeRess", u"Récapitulatif des cours par promotion"},
    {u"ImpServiceDiplome", u"EcrModeleImpressionImpServiceDiplome", u"Décomptes horaires par famille des promotions"},
    {u"ImpDiplomeDebutCours", u"EcrModeleImpressionImpDiplomeDebutCours", u"Début des cours des promotions"},
    {u"ImpDiplomeTauxOccupation", u"EcrModeleImpressionImpDiplomeTauxOccupation", u"Taux d'occupation des promotions"},
    {u"ImpDiplomeDomaineDePresence", u"EcrModeleImpressionImpDiplomeDomaineDePresence", u"Semaines de présences des promotions"},
    {u"ImpEleveListe", u"EcrModeleImpressionImpEleveListe", u"Liste des étudiants"},
    {u"ImpEleveFicheIdent", u"EcrModeleImpressionImpEleveFicheIdent", u"Fiches des étudiants"},
    {u"ImpEtudiantOZM", u"EcrModeleImpressionImpEtudiantOZM", u"Emploi du temps des étudiants"},
    {u"ImpEtudiantCoursDeRess", u"EcrModeleImpressionImpEtudiantCoursDeRess", u"Récapitulatifs des cours des étudiants"},
    {u"ImpEtudiantDomaineDePresence", u"EcrModeleImpressionImpEtudiantDomaineDePresence", u"Semaines de présences des étudiants"},
    {u"ImpGroupeListe", u"EcrModeleImpressionImpGroupeListe", u"Liste des regroupements"},
    {u"ImpGroupeIndisponibilite", u"EcrModeleImpressionImpGroupeIndisponibilite", u"Indisponibilités et occupations des regroupements"},
    {u"ImpGroupeIndisponibilitePlanning", u"EcrModeleImpressionImpGroupeIndisponibilitePlanning", u"Indisponibilités et occupations des regroupements"},
    {u"ImpGroupeOZM", u"EcrModeleImpressionImpGroupeOZM", u"Emploi du temps des regroupements"},
    {u"ImpGroupeParties", u"EcrModeleImpressionImpGroupeParties", u"Composantes des regroupements"},
    {u"ImpGroupeEleve", u"EcrModeleImpressionImpGroupeEleve", u"Etudiants des regroupements"},
    {u"ImpGroupeCoursDeRess", u"EcrModeleImpressionImpGroupeCoursDeRess", u"Récapitulatif des cours par regroupement"},
    {u"ImpSalleListe", u"EcrModeleImpressionImpSalleListe", u"Liste des salles"},
    {u"ImpSalleIndisponibilite", u"EcrModeleImpressionImpSalleIndisponibilite", u"Indisponibilités et occupations des salles"},
    {u"ImpSalleIndisponibilitePlanning", u"EcrModeleImpressionImpSalleIndisponibilitePlanning", u"Indisponibilités et occupations des salles"},
    {u"ImpSalleOZM", u"EcrModeleImpressionImpSalleOZM", u"Emploi du temps des salles"},
    {u"ImpSallePlanningJour", u"EcrModeleImpressionImpSallePlanningJour", u"Planning par jour des salles"},
    {u"ImpSallePlanningParSemaine", u"EcrModeleImpressionImpSallePlanningParSemaine", u"Planning hebdomadaire des salles"},
    {u"ImpSallePlanningGeneral", u"EcrModeleImpressionImpSallePlanningGeneral", u"Planning général des salles"},
    {u"ImpSalleIntervenant", u"EcrModeleImpressionImpSalleIntervenant", u"Liste des intervenants des salles"},
    {u"ImpServiceSalle", u"EcrModeleImpressionImpServiceSalle", u"Décomptes horaires par famille des salles"},
    {u"ImpSalleTauxOccupation", u"EcrModeleImpressionImpSalleTauxOccupation", u"Taux d'occupation des salles"},
    {u"ImpCoursListe", u"EcrModeleImpressionImpCoursListe", u"Liste des cours"},
    {u"ImpCoursPlanningGeneral", u"EcrModeleImpressionImpCoursPlanningGeneral", u"Planning général"},
    {u"ImpDemandeReservationListe", u"EcrModeleImpressionImpDemandeReservationListe", u"Liste des demandes de réservation"},
    {u"ImpCalendrier", u"EcrModeleImpressionImpCalendrier", u"Les calendriers"},
    {u"ImpEtatsParticuliers", u"EcrModeleImpressionImpEtatsParticuliers", u"Les états particuliers"},
    {u"ImpAbsenceEleveListe", u"EcrModeleImpressionImpAbsenceEleveListe", u"Liste des absences par étudiant"},
    {u"ImpAppelsNonFaits", u"EcrModeleImpressionImpAppelsNonFaits", u"Liste des appels non faits"},
    {u"ImpCoursManques", u"EcrModeleImpressionImpCoursManques", u"Liste des cours manqués"},
    {u"ImpFeuillePresence", u"EcrModeleImpressionImpFeuillePresence", u"Les feuilles de présences"},
}};

} // namespace

// The label is worked out at each call from the translation key, with the French text of the row
// handed over as the default. Rows may share a default text and still have separate keys:
// ImpSalleIndisponibilite and ImpSalleIndisponibilitePlanning read the same in French but can be
// translated apart.
QString TypeIdentificationImpression::Libelle() const
{
    // fromUtf16 is given no length and reads up to the terminating zero, so the default has to be
    // a terminated text, as the u"" literals of the table are.
    return TxtOuDefaut(CleLibelle, QString::fromUtf16(LibelleParDefaut));
}

// Gives the row by reference; the table lasts as long as the program, so the caller may keep it.
// The valid ranks run from 0 to NombreIdentificationsImpression - 1. The array takes its size from
// that constant: when a row is added without raising it the code does not compile, but when a row
// is removed without lowering it the code still compiles and leaves a default-made row at the end.
const TypeIdentificationImpression& IdentificationImpression(int32_t ARang)
{
    // at() checks the index and raises std::out_of_range. A negative rank is caught too: -1
    // converted to size_t becomes the largest value, far past the end. The -1 of a failed search
    // must therefore be tested before it is passed here.
    return TableIdentifications.at(size_t(ARang));
}

// Compares whole identifiers exactly, with case: "ImpSalleListe" gives 52 and "impsalleliste"
// gives -1. An identifier that begins like another is not confused with it, so
// "ImpEnseignantIndisponibilite" stops at 6 and its Planning form at 7. This is the only search in
// the table, and a change to the comparison reaches the label and the rank alike.
int32_t ChercherRangImpression(QStringView AIdentifiant)
{
    // The rows are grouped by subject and not sorted by identifier, so the scan has to go through
    // them one by one; an unknown name costs a comparison with each row. If an identifier were
    // there twice, the first row would win and the second could be reached only by its rank.
    for (size_t i = 0; i < TableIdentifications.size(); ++i)
        if (AIdentifiant == QStringView(TableIdentifications[i].Identifiant))
            return int32_t(i);
    // -1 lies outside the ranks, which keeps an unknown identifier distinct from ImpListeMatiere
    // at rank 0.
    return -1;
}

// An unknown or empty identifier gives an empty text and raises nothing, so the caller can use the
// empty label as the sign that the print is not in the table.
QString DonnerLibelleImpression(QStringView AIdentifiant)
{
    const int32_t rang = ChercherRangImpression(AIdentifiant);
    // The sign is tested before indexing because operator[] does not check its index, unlike at()
    // above: size_t(-1) would read outside the table.
    return rang < 0 ? QString() : TableIdentifications[size_t(rang)].Libelle();
}

// For callers that need a usable rank in every case. "ImpFeuillePresence" gives 70, while
// "ImpInconnue" gives 0, the same as "ImpListeMatiere". Where that difference matters, call
// ChercherRangImpression and test for a negative result.
int32_t DonnerRangImpression(QStringView AIdentifiant)
{
    const int32_t rang = ChercherRangImpression(AIdentifiant);
    // The fallback to 0 keeps the result valid as an index for IdentificationImpression, which
    // would raise on -1.
    return rang < 0 ? 0 : rang;
}

} // namespace orv
