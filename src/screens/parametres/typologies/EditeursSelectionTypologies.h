#pragma once
// What the selection dialog's "Nouveau" opens in the program: the small list editor for course
// types, weightings, civilities and establishment kinds, shown at the dialog's top-left corner,
// and the settings window on its calendars, teacher statuses or sites page. The shared selection
// dialog stays as it was under the editor: the editor chooses its durations from a drop-down
// menu of the same durations rather than from that dialog.
//
//   TEditeursSelectionTypologies editeurs(monde);
//   FicheSelection()->DefinirEditeurs(&editeurs);
//
// Threads: the user-interface thread only.

#include "screens/selection/EditeursSelection.h"

namespace orv {

class IMondeTypologies;

class TEditeursSelectionTypologies : public IEditeursSelection
{
public:
    // AMonde outlives this object.
    explicit TEditeursSelectionTypologies(IMondeTypologies& AMonde) : FMonde(AMonde) {}

    bool Editer(TypeGenreEdition AEdition) override;
    int32_t NombreElements(TypeGenreEdition AEdition) override;

private:
    IMondeTypologies& FMonde;
};

} // namespace orv
