#pragma once
// What choosing the resources of a rubric asks of the selection form. The form itself lies on the
// screens' floor: the program answers this over the shared form, tests with a fake, so the rules
// of the choice open no dialog themselves.
//
//   std::optional<std::vector<TypeSelection>> lignes = selection.ChoisirRessources(parametres);
//   if (!lignes) return;   // cancelled
//
// Threads: the user-interface thread only.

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
