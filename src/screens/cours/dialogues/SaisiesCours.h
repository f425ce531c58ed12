#pragma once
// The small inputs about the selected courses: the head-count of a course (a dialog, or the
// in-place editor over a cell of the course list) and the name of the grouping the selected
// courses form together. Each dialog opens its input at once.
//
//   uint32_t effectif = cours.EffectifCours;
//   if (SaisirEffectifCours(effectif)) ...
//   QString nom;
//   if (SaisirNomGroupementCours(base, selection, nom)) ...   // nom empty: ungroup
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TOzMCustomAbstractList;

// A head-count is 0 (shown "-") to this.
inline constexpr int32_t KEffectifCoursMax = 99999;

// True when the dialog ended with "Valider"; AEffectif receives the dialog's value in every case.
bool SaisirEffectifCours(uint32_t& AEffectif);
// The in-place number editor over that cell; true with AValeur the entered value when validated.
bool SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t& AValeur);

// ASelection: the courses selected in the current list, in selection order; the name proposed
// is the grouping of the first one. True, with ANom the name entered (at most 8 characters),
// when the dialog ended with "Valider" and either the name changed or several courses are
// selected; otherwise false with an empty name.
bool SaisirNomGroupementCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection, QString& ANom);

} // namespace orv
