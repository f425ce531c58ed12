#pragma once
// What choosing the resources of a rubric asks of the selection form. The form itself lies on the
// screens' floor: the program answers this over the shared form, tests with a fake, so the rules
// of the choice open no dialog themselves.
//
//   std::optional<std::vector<TypeSelection>> lignes = selection.ChoisirRessources(parametres);
//   if (!lignes) return;   // cancelled
//
// Threads: the user-interface thread only.
//
// `rules/fiche` chooses the resources of a rubric of an edited sheet through the form the sheet
// hands in (`IFicheEditeeChoix::Selection`, an `ISelectionRessourcesFiche` answering the chosen
// rows or a cancel, which the program answers with `TSelectionRessourcesDialogue` of
// `screens/selection` over the shared dialog, opened by `OuvrirSelectionPourFiche`, and its tests
// with a fake), describes the dialog's columns by genre as plain data (`ColonnesSelectionFiche`:
// the widths and the drawing of a cell, which the dialog lays out), draws the rows' name cells on a
// `TCanevas`, and applies the chosen resources to the rubrics on `TListeRubriques`, reading the
// resources through `IRessourcesChoixFiche`, so it runs without a base in its tests;
// `ChoisirRessourcesRubrique` does the whole choice for a rubric over the sheet `IFicheEditeeChoix`
// names, and the cells of the site, capacity, number, occupancy, hours and head-count columns are
// drawn there too. The dialog's sort and mode menus, families tree and keys are its own; its
// "Nouveau" asks `IEditeursSelection`, which the list editors will answer, and its occupation and
// hour-volume choices go through `TReglagesFicheSelection` hooks that the start-up points at the
// user's settings.

#include "rules/selection/TypesSelection.h"

#include <cstdint>
#include <optional>
#include <vector>

class QString;
class QWidget;

namespace orv {

struct TParametresOuvertureFiche;

class ISelectionRessourcesFiche
{
public:
    virtual ~ISelectionRessourcesFiche() = default;
    // A name the user typed before asking: the next opening starts on the line its type-ahead
    // search reaches (empty: none).
    virtual void DefinirRechercheInitiale(const QString& ATexte) = 0;
    // Opens the form for a genre of resources as the parameters say: the rows chosen, in line
    // order, once validated (the form is then hidden); none when cancelled or nothing could be
    // shown.
    virtual std::optional<std::vector<TypeSelection>> ChoisirRessources(const TParametresOuvertureFiche& AParametres) = 0;
    // Opens the subject choice next to AControle (none: centred), several subjects with
    // APlusieurs: the subject numbers chosen once validated, none when cancelled. The form is
    // hidden either way.
    virtual std::optional<std::vector<uint32_t>> ChoisirMatieres(bool APlusieurs, QWidget* AControle) = 0;
};

} // namespace orv
