#pragma once
// The course creation form "Création de cours", opened by the main menu's two commands: empty,
// or pre-filled with what is selected in the current list. The planner describes one course and
// creates it in one to ten copies.
//
//   TypePreRemplissageCreation p;  p.Ressources = {durand, salle101};
//   OuvrirFicheCreationCours(contexte, etat, p);     // etat: the holder's, one per open base
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TFicheCreation;
struct TContexteCreationCours;

// What the form keeps between two openings and while it is open. Its holder (the program's
// context of the open base) lives as long as the base: the site chosen is remembered from one
// creation to the next within the base and forgotten with it.
struct TEtatCreationCours
{
    // The site chosen at the last creation (0 none).
    uint32_t Site = 0;
    // Raised while the form's command runs (the access-rights dialog reads it).
    bool EnCours = false;
    // The form while it is open (not owned).
    TFicheCreation* Fiche = nullptr;
};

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
bool OuvrirFicheCreationCours(TContexteCreationCours& AContexte, TEtatCreationCours& AEtat,
                              const TypePreRemplissageCreation& APreRemplissage = {});

// The main menu's periodic update while the form is open: the week editor follows the sheet.
// Nothing when the form is not open.
void MettreAJourFicheCreationSelonLeContexte(const TEtatCreationCours& AEtat);

} // namespace orv
