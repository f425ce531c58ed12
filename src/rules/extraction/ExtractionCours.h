#pragma once
// The commands that set or clear the extraction mark of courses (EstExtrait). Marks are display
// state: written straight into the open base's in-memory course table, never sent to a service.
// A family of split courses is always marked as a whole. Every walk of the course table puts
// the course cursor back where it found it.
//
//   TExtractionCours e(contexte);
//   e.ExtraireCours(0);              // "Tout extraire"
//   e.ExtraireCoursDeLaSelection(1); // add the courses of the selected resources
//
// Threads: the user-interface thread only.

#include "rules/extraction/ContexteExtraction.h"

#include <cstdint>
#include <vector>

namespace orv {

class TDateTime;

class TExtractionCours
{
public:
    explicit TExtractionCours(const TContexteExtraction& AContexte) : C(AContexte) {}

    // The current course and its whole family; nothing when the mark already has that value,
    // unless AForcer.
    void MarquerCoursExtrait(bool AValeur, bool AForcer);
    // The same for the course of that number (skipped when it does not exist).
    void MarquerCours(uint32_t ANumeroCours, bool AValeur, bool AForcer);

    // 0 "Tout extraire", 1 "Extraire la sélection", 2 "Enlever la sélection", 3 "Ajouter la
    // sélection" (the course sheet's courses).
    void ExtraireCours(int32_t AType);
    // The courses of family 1..5 (0: every course).
    void ChoisirExtraction(int32_t AFamille);
    // Records the current extraction as family 1..4, after the user's confirmation.
    void NommerExtraction(int32_t AFamille);
    // Exactly these courses (with their families) become the extraction.
    void DefinirCoursExtraits(const std::vector<uint32_t>& ACours);
    void AjouterLaSelection();
    void EnleverLaSelection();

    // The courses of the current list's selection: students, booking requests or resources.
    void ExtraireCoursDeLaSelection(int32_t AMode);
    void ExtraireCoursDeLaSelectionDesDemandesReservations(int32_t AMode) { ExtraireCoursDeLaSelection(AMode); }
    // The courses of the subjects selected in the subject list.
    void ExtraireDepuisMatieres(int32_t AMode);
    void ExtraireLesCoursSansRessource();
    void ExtraireLesCoursAvecSeancesSansRessource();
    // Courses with two resources of one kind on a same displayed week.
    void ExtraireLesCoursComplexes();
    void ExtraireLesCoursAyantUnProblemeDeCapacite();
    // Placed courses falling on a public holiday in the displayed weeks.
    void ExtraireCoursSurJoursFeries();
    // The courses of the selected rows of the services display, after the user's confirmation.
    void ExtraireCoursDesServicesSelectionnes();
    void EnleverCoursDesServicesSelectionnes();
    // The courses placed on that day; the day's week joins the displayed weeks.
    void ExtraireLesCoursDuJour(const TDateTime& ADate);
    // For each extracted, viewable course of a family, in number order: its parent (for a child)
    // or its children (for a parent) whose weeks meet the displayed weeks are extracted with
    // their family.
    void ExtraireCoursLiesAuxCoursExtraits();

    // Every course unmarked, in number order (creation order).
    void DemarquerTousLesCours();

private:
    void ExtraireCoursDeLaFamille();
    // The mode rule with the test true on one course's family.
    void MarquerSelonMode(uint32_t ANumeroCours);
    void MarquerCoursDeRessource(uint32_t ANumeroRessource);
    // Frame of the commands: capture the sheet, run behind the waiting box, reload the sheet,
    // show the course list.
    template <class F>
    void DansCadre(bool ARestaurerGeneration, F&& ATravail);

    TContexteExtraction C;
};

// The day (Monday 0 … Sunday 6) and the week of the school year (from 1; 0 before the first
// date) of a date, for the extractions of a day.
void JourEtSemaineDeDate(const TDateTime& ADate, const TDateTime& APremiereDate, uint32_t& AJour,
                         uint32_t& ASemaine);
// Whether the week (any number) is in the set; weeks outside 1..52 never are.
bool SemaineDansDomaine(uint32_t ASemaine, uint64_t ADomaineMasque);

} // namespace orv
