#pragma once
// Adding or replacing resources of the courses of the course sheet: the main road of the
// program (the planner picks rooms for the sheet's courses, confirms, and the course service
// adds them to every course, parents as their children, in one array call), and the same from a
// rubric of the sheet or from a grid.
//
//   uint8_t code = 0;
//   AjouterSallesAuxCoursFiche(ctx);                          // the main menu's room-finding command
//   ConfirmerRemplacementRessourceFicheCours(ctx, {s}, r, false, false, code, true);  // replace r by s
//
// Result codes of the confirmed commands: 0 declined or no course on the sheet, 1 refused by the
// access check or nothing changed, 2 at least one course changed.
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"

#include <cstdint>
#include <vector>

namespace orv {

inline constexpr uint8_t KCodeAbandon = 0;
inline constexpr uint8_t KCodeRefusOuSansEffet = 1;
inline constexpr uint8_t KCodeModifie = 2;

// Sends the change of the sheet's courses (parents as their children) to the course service,
// selects the rubric of the first new relation, shows the summary, refreshes when asked; a
// refusal's reason follows the summary, or is told alone when the summary has no count to show.
// AARemplacer 0 adds; no new resource removes AARemplacer. True when a course changed.
bool RemplacerRessourceDesCoursDeLaFiche(TContexteCommandesFiche& AContexte, const std::vector<uint32_t>& ANouvelles,
                                         uint32_t AARemplacer, bool AAffectationPartielle, bool ABilanAvecCompte,
                                         bool AActualiser, const TypeDomaine& ASemaines);
// The access check, the question and the change on the weeks of lessons; false when the access
// check refused.
bool ConfirmerRemplacementRessourceFicheCours(TContexteCommandesFiche& AContexte,
                                              const std::vector<uint32_t>& ANouvelles, uint32_t AARemplacer,
                                              bool AAffectationPartielle, bool AFormulationAjout, uint8_t& ACode,
                                              bool AActualiser);
// False (its message shown) when the command may not run; ANbProteges the courses protected
// against the user that the question must mention.
bool VerifierAccesCoursFiche(TContexteCommandesFiche& AContexte, const std::vector<uint32_t>& AChoisies,
                             int32_t& ANbProteges);
// The resources of the rows chosen in the dialog, each as many times as its occurrences.
std::vector<uint32_t> ListerRessourcesChoisies(TContexteCommandesFiche& AContexte, bool APlusieurs);
// True for one unplaced course; for one placed course the opposite of the dialog's "only free"
// option of the edited genre; false for any other number of courses.
bool AffectationPartielleSelonFiche(TContexteCommandesFiche& AContexte);
// Applies the dialog's choice to the sheet's courses (only the first resource when replacing).
uint8_t AppliquerSelectionAuxCoursFiche(TContexteCommandesFiche& AContexte, bool AAjout);
// The main menu's room-finding command: rooms chosen in the dialog added to the sheet's courses.
uint8_t AjouterSallesAuxCoursFiche(TContexteCommandesFiche& AContexte);

} // namespace orv
