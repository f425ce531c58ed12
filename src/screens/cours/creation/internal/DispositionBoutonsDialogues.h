#pragma once
// The size of the Annuler and Valider buttons of the course state, placement and creation
// dialogs. A skinned button has no size of its own: the dialogs' layouts give their buttons this
// one (none would leave them out of sight, and out of a user's reach).

#include <cstdint>

namespace orv {

struct TypeDispositionBoutonsDialogues
{
    int32_t LargeurBouton = 80;
    int32_t HauteurBouton = 23;
};

inline constexpr TypeDispositionBoutonsDialogues KDispositionBoutonsDialogues{};

} // namespace orv
