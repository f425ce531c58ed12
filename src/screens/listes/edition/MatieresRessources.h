#pragma once
// The subject tick dialog of the resource lists: the subjects taught by the edited resources,
// each with a green tick when every one teaches it and a grey one when some do; a click cycles
// a subject (none → green, green or grey → none) or unfolds a rubric; the validation adds the
// green subjects to every resource and removes the untouched ones, and goes on past a refused
// addition. Opened by the subject column of the common resource columns and by the subject
// command of the teacher list.
//
//   TContexteMatieresRessources c;                  // defaults: every subject visible
//   if (ModifierMatieresRessources(base, {durand, martin}, c)) liste.MettreAJourLignes(...);
//
// The three steps are given apart so that a test drives them over a table without the dialog.
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class QWidget;

namespace orv {

class TBaseXiOV;

class TXiSelecPourMatiere;

struct TContexteMatieresRessources
{
    // The data filtering of the connected user is on, and whether it shows a subject.
    bool FiltrageActif = false;
    std::function<bool(uint32_t AMatiere)> MatiereVisible;
    // The dialog's "extracted subjects only" box at opening, and a subject it keeps: among the
    // user's extracted subjects and visible under the filtering.
    bool CaseExtraits = false;
    std::function<bool(uint32_t AMatiere)> MatiereExtraiteEtVisible;
    // The box's state, remembered for the next opening.
    std::function<void(bool)> MemoriserCaseExtrait;
    // The window the dialog sizes itself against.
    QWidget* FenetrePrincipale = nullptr;
    // The sort of the subject rows, where the dialog keeps the user's choice for the next
    // openings: the host's (none: by name, the choice forgotten with the dialog).
    int32_t* TriMatieres = nullptr;
};

// The subject rows for the resources: every subject but the empty one (and, under filtering,
// the hidden ones). True when the table has rows.
bool RemplirSelectionMatieres(TBaseXiOV& ABase, TXiSelecPourMatiere& ATable, const std::set<uint32_t>& ARessources,
                              const TContexteMatieresRessources& AContexte);
// A click on the row ALigne (an article of the table): a subject's tick cycles and the row is
// marked changed; a rubric folds or unfolds its subjects.
void BasculerCocheOuDeploiementMatiere(TXiSelecPourMatiere& ATable, uint32_t ALigne);
// The changed rows applied to every resource, in creation order: a green row is one addition
// each (a refused one does not stop the others), the rows left without tick one removal at the
// end. Each call runs behind the waiting box; the refusals of the additions, with their reasons,
// are told in one alert at the end. True when every call succeeded.
bool AppliquerSelectionMatieres(TBaseXiOV& ABase, TXiSelecPourMatiere& ATable, const std::set<uint32_t>& ARessources);

// The whole dialog; false for no resource, no subject to show (after telling so) or a cancel.
bool ModifierMatieresRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources, const TContexteMatieresRessources& AContexte);

} // namespace orv
