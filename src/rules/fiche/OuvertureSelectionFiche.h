#pragma once
// Opening the shared selection dialog to choose resources of one genre for a rubric of the edited
// course sheet: rows built for the sheet, the row of no resource from an extraction form, the
// families the caller preselects from a one-course sheet, the caption and name column of the
// genre, and the dialog shown next to the control that asked.
//
//   TParametresOuvertureFiche p;
//   p.Genre = TypeGenreRessource::Salle;
//   p.Plusieurs = true;
//   if (OuvrirSelectionPourFiche(*FicheSelection(), p) == mrOk) ...

#include "domain/enums/Enumerations.h"
#include "rules/selection/TypesSelection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class IInfosColonnesSelection;
class TFicheSelection;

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

// The dialog's modal result.
int32_t OuvrirSelectionPourFiche(TFicheSelection& AFiche, const TParametresOuvertureFiche& AParametres);

// The translation key of the dialog's caption for a genre.
const char16_t* CleCaptionSelectionFiche(TypeGenreRessource AGenre);

} // namespace orv
