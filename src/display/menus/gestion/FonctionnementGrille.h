#pragma once
// The kinds of course grid a screen shows: what a grid's menu items carry and what the
// day-and-hour grids are built for.

#include <cstdint>

namespace orv {

enum class TypeFonctionnementGrille : uint8_t {
    fg_Ozm,
    fg_PlanningParJour,
    fg_PlanningHebdomadaire,
    fg_PlanningGeneral,
};

} // namespace orv
