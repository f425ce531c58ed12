#pragma once
// CreerGrilleVueOnglets: opens a tab group as a grid of its own in which every tab is a slice,
// so that all the colliding courses stand side by side. The grid is of the source grid's own
// class, in the source grid's multi-grid, over a model of the class the source model names;
// selection marks pass between both grids.
//
//   TSXGrille* g = CreerGrilleVueOnglets(groupe, fenetre, true, nullptr);

#include "platform/rtl/Possede.h"

#include <memory>

class QWidget;

namespace orv {

class TOptionsGrille;
class TSXGrille;
class TSXGroupeOnglets;

// The grid, a child of AParent. Without options the source grid's are copied; with
// AAvecActionneur and a selection controller on the source, the grid gets its own that passes
// deselections back. Raises EOngletNonDeveloppable, creating no grid, when the source model names
// no expanded model (or one of another kind) or its course records cannot be copied.
TSXGrille* CreerGrilleVueOnglets(TSXGroupeOnglets* AGroupe, QWidget* AParent, bool AAvecActionneur,
                                 Possede<TOptionsGrille> AOptions);

} // namespace orv
