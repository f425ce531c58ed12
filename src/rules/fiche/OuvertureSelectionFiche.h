#pragma once
// What an opening of the shared selection form asks to choose resources of one genre for a rubric
// of the edited course sheet: the genre, the control it shows next to, several rows or one, the
// editing context, the families preselected from a one-course sheet, the protections shown and
// chosen, and the columns drawn. The screens' side opens the form so (ISelectionRessourcesFiche,
// the course sheet's edit commands).
//
//   TParametresOuvertureFiche p;
//   p.Genre = TypeGenreRessource::Salle;
//   p.Plusieurs = true;
//   if (auto lignes = selection.ChoisirRessources(p)) ...

#include "domain/enums/Enumerations.h"
#include "rules/selection/TypesSelection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class IInfosColonnesSelection;

struct TParametresOuvertureFiche
{
    TypeGenreRessource Genre = TypeGenreRessource::Salle;
    QString Caption;             // empty: the genre's
    QWidget* Controle = nullptr; // none: against the main window
    bool Plusieurs = false;
    bool ReinitialiserRessource = false; // forget the resource being replaced
    int32_t Mode = 0;                    // editing context of the sheet
    uint32_t NombreCoursFiche = 0;
    std::vector<uint32_t> Familles;      // preselected sub-families (a one-course sheet)
    TypeParamProtections Affichable = ToutesProtections;
    TypeParamProtections Selectionnable = ToutesProtections;
    std::function<void()> SurSelection;
    // The columns of the genre drawn from these (none: the names only). Outlives the dialog's use.
    IInfosColonnesSelection* Colonnes = nullptr;
};

// The translation key of the dialog's caption for a genre.
const char16_t* CleCaptionSelectionFiche(TypeGenreRessource AGenre);

} // namespace orv
