#pragma once
// The small inputs about the selected courses: the head-count of a course (a dialog, or the
// in-place editor over a cell of the course list) and the name of the grouping the selected
// courses form together. Each dialog opens its input at once.
//
//   uint32_t effectif = cours.EffectifCours;
//   if (SaisirEffectifCours(effectif)) ...
//   QString nom;
//   if (SaisirNomGroupementCours(base, dialogue, selection, nom)) ...   // nom empty: ungroup
//
// Threads: the user-interface thread only.
//
// Small course dialogs:
// The inputs about the selected courses and the export status, each a skinned rounded form made
// through the skin manager for one call and freed at its end (`internal/CreationFicheSkinnee.h`):
// the head-count dialog (`SaisirEffectifCours`, and `SaisirEffectifDansCellule` over a list cell),
// the grouping-name dialog (`SaisirNomGroupementCours`, handed the base and the courses selected in
// the current list; the "..." button lists the base's groupings in the shared selection dialog, its
// first line standing for no grouping), the number window (`SaisirNombreDansFenetre`, "XXX" for
// several values) and the text window (`SaisirTexteDansFenetre`, masked by "*" for a password).
// Their values show in `TPanelSaisieValeur`, a skinned panel whose click opens the in-place editor
// of `controls/editioncellule`; a dialog posts that click itself on its first showing or
// activation, so its input opens at once. The status change (`ModifierStatusExportLumerel`) runs
// over the course operations' record (`TContexteOperationsCours`): its boxes, settings, sort and
// screens; the status dialog is handed in (the program's is `ChoisirStatusExportLumerel` on its
// selection dialog), so tests script the choice. The alert of a partial change shows the number of
// courses left unchanged over the number given. The sheet is loaded with the given courses on every
// path, a cancel included.
//
// - **Build cost**: the public headers hold only declarations (`FenetreSaisie.h`, `SaisiesCours.h`,
//   `StatutExportLumerel.h`); the forms' classes are in `internal/` headers that only their sources
//   and tests include.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TFicheSelection;
class TOzMCustomAbstractList;

// A head-count is 0 (shown "-") to this.
inline constexpr int32_t KEffectifCoursMax = 99999;

// True when the dialog ended with "Valider"; AEffectif receives the dialog's value in every case.
bool SaisirEffectifCours(uint32_t& AEffectif);
// The in-place number editor over that cell; true with AValeur the entered value when validated.
bool SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t& AValeur);

// ASelection: the courses selected in the current list, in selection order; the name proposed
// is the grouping of the first one, and its "..." button lists the groupings in ADialogue. True, with ANom the name entered (at most 8 characters),
// when the dialog ended with "Valider" and either the name changed or several courses are
// selected; otherwise false with an empty name.
bool SaisirNomGroupementCours(TBaseXiOV& ABase, TFicheSelection& ADialogue, const std::vector<uint32_t>& ASelection,
                              QString& ANom);

} // namespace orv
