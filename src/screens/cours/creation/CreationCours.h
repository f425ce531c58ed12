#pragma once
// The course creation form "Création de cours", opened by the main menu's two commands: empty,
// or pre-filled with what is selected in the current list. The planner describes one course and
// creates it in one to ten copies.
//
//   TypePreRemplissageCreation p;  p.Ressources = {durand, salle101};
//   OuvrirFicheCreationCours(contexte, p);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCreationCours;

// What the current list's selection brings into the new course.
struct TypePreRemplissageCreation
{
    uint32_t Matiere = 0;                // a subject (the subject list, or a teacher's only subject)
    std::vector<uint32_t> Ressources;    // teachers, classes, rooms, a student's resources
    uint32_t Groupe = 0;                 // one group of the group list
    uint32_t CalendrierRang = 0;         // a student's calendar for the week editor (0 none)
};

// Shows the form modally; nothing when no processing week is left once the locked weeks are
// taken out (the planner is told). True when courses were created.
bool OuvrirFicheCreationCours(TContexteCreationCours& AContexte, const TypePreRemplissageCreation& APreRemplissage = {});

// Raised while the form's command runs (the access-rights dialog reads it).
bool CreationCoursEnCours();

// The main menu's periodic update while the form is open: the week editor follows the sheet.
// Nothing when the form is not open.
void MettreAJourFicheCreationSelonLeContexte();

// Forgets the site chosen at the last creation; the program calls it when a base is opened or
// closed.
void OublierSiteCreationCours();

} // namespace orv
