#pragma once
// What the selection dialog's "Nouveau" opens in the program: the small list editor for course
// types, weightings, civilities and establishment kinds, shown at the dialog's top-left corner,
// and the settings window on its calendars, teacher statuses or sites page. The selection dialog
// they are installed on stays as it was under the editor: the editor chooses its durations from a drop-down
// menu of the same durations rather than from that dialog.
//
//   TEditeursSelectionTypologies editeurs(monde, dialogue);
//   dialogue.DefinirEditeurs(&editeurs);
//
// Threads: the user-interface thread only.

#include "screens/selection/EditeursSelection.h"

namespace orv {

class IMondeTypologies;
class TFicheSelection;

class TEditeursSelectionTypologies : public IEditeursSelection
{
public:
    // AMonde and ADialogue (the dialog whose "Nouveau" opens the editors) outlive this object.
    TEditeursSelectionTypologies(IMondeTypologies& AMonde, TFicheSelection& ADialogue) : FMonde(AMonde), FDialogue(ADialogue)
    {
    }

    bool Editer(TypeGenreEdition AEdition) override;
    int32_t NombreElements(TypeGenreEdition AEdition) override;

private:
    IMondeTypologies& FMonde;
    TFicheSelection& FDialogue;
};

} // namespace orv
