#pragma once
// What the "Nouveau" button of the selection dialog opens: the list editor of course types,
// weightings, civilities or establishment kinds, the calendar parameters, or the parameters
// window on its teacher-status or site page. Those screens answer this entry; until one is
// handed to the dialog, "Nouveau" says that nothing can be created from here.
//
//   class TEditeurs : public IEditeursSelection { ... };
//   dialogue.DefinirEditeurs(&editeurs);

#include "rules/selection/TypesSelection.h"

#include <cstdint>

namespace orv {

class IEditeursSelection
{
public:
    virtual ~IEditeursSelection() = default;
    // Opens the editor of AEdition modally; false when there is none for it.
    virtual bool Editer(TypeGenreEdition AEdition) = 0;
    // How many items the edited list holds afterwards (course types, weightings, civilities,
    // calendars, teacher statuses, sites, establishment kinds).
    virtual int32_t NombreElements(TypeGenreEdition AEdition) = 0;
};

} // namespace orv
