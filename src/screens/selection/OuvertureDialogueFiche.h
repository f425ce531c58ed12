#pragma once
// The selection form handed in opened to choose resources of one genre for a rubric of the edited
// course sheet: rows built for the sheet, the row of no resource from an extraction form, the
// families the caller preselects from a one-course sheet, the caption and columns of the genre,
// and the form shown next to the control that asked.
//
//   TParametresOuvertureFiche p;
//   p.Genre = TypeGenreRessource::Salle;
//   p.Plusieurs = true;
//   if (OuvrirSelectionPourFiche(dialogue, p) == mrOk) ...
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class IInfosColonnesSelection;
class TFicheSelection;
struct TParametresOuvertureFiche;
enum class TypeGenreRessource : uint8_t;

// The form's modal result.
int32_t OuvrirSelectionPourFiche(TFicheSelection& AFiche, const TParametresOuvertureFiche& AParametres);

// Sets the form's list columns for the genre in the editing context and draws their cells.
void DefinirColonnesSelectionFiche(TFicheSelection& ADialogue, TypeGenreRessource AGenre, int32_t AMode,
                                   IInfosColonnesSelection& AInfos);

} // namespace orv
