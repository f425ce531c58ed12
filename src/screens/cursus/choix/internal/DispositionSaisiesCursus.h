#pragma once
// The measures of the duration and credits dialogs. A skinned button has no size of its own, so
// the dialogs' layouts give their buttons this one (none would leave them out of sight); the
// value panels keep one line's height instead of taking the rows' spare room.

#include <cstdint>

namespace orv {

struct TypeDispositionSaisiesCursus
{
    int32_t LargeurPanelDuree = 90;
    int32_t LargeurPanelECTS = 70;
    int32_t HauteurPanel = 21;
    int32_t LargeurBouton = 80;
    int32_t HauteurBouton = 23;
};

inline constexpr TypeDispositionSaisiesCursus KDispositionSaisiesCursus{};

} // namespace orv
