#pragma once
// The resource choice of a course sheet's rubrics answered over the selection form its owner
// answers: the rows built for the sheet and the chosen rows read on validation, the subject
// choice, and the name typed before asking. Without the form (before the owner handed it in,
// after it took it back) every choice answers "cancelled".
//
//   TSelectionRessourcesDialogue selection([this] { return FDialogue; });
//   ChoisirRessourcesRubrique(selection, fiche, TypeGenreRubrique::RubSalle, 0, bouton, OptionAjouterRubrique);
//
// Threads: the user-interface thread only.
//
// The dialog itself, `TFicheSelection` (`screens/selection`, on the screens floor), keeps its
// widgets in its source behind a pimpl: it builds its rows through `rules/selection` on a context
// whose base and sheet a caller or a test may hand in (`DefinirSource`, `DefinirEntreeFiche`),
// shows the pop-up list of `data/selection` (`IListeSelection`) in a tool window with its own event
// loop, and places and sizes itself by the plain arithmetic of `GeometrieFicheSelection.h` against
// the main window. Its ready-made pickers (durations, maximum hours, subjects) sit beside it; the
// course operations' duration entry calls the duration picker.

#include "rules/fiche/SelectionRessourcesFiche.h"

#include <functional>

namespace orv {

class TFicheSelection;

class TSelectionRessourcesDialogue : public ISelectionRessourcesFiche
{
public:
    // The form, looked up at each choice (not owned).
    using TFonctionDialogue = std::function<TFicheSelection*()>;

    explicit TSelectionRessourcesDialogue(TFonctionDialogue ADialogue) : FDialogue(std::move(ADialogue)) {}

    void DefinirRechercheInitiale(const QString& ATexte) override;
    std::optional<std::vector<TypeSelection>> ChoisirRessources(const TParametresOuvertureFiche& AParametres) override;
    std::optional<std::vector<uint32_t>> ChoisirMatieres(bool APlusieurs, QWidget* AControle) override;

private:
    TFicheSelection* Dialogue() const { return FDialogue ? FDialogue() : nullptr; }

    TFonctionDialogue FDialogue;
};

} // namespace orv
