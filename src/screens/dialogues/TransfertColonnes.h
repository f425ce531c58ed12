#pragma once
// The control of a column choice: the columns left on the left, those shown on the right, in the
// order the up and down buttons give them. Made on its parent (which owns it) at the least size
// given, its buttons captioned ">>", "<<", "Tous" and "Aucun", its two lists under one heading row
// and scrolling down only. The screen connects its own events.
//
// Threads: the user-interface thread only.

class QWidget;

namespace orv {

class TSXSkinTransfert;

TSXSkinTransfert* CreerTransfertColonnes(QWidget* AParent, int ALargeurMin, int AHauteurMin);

} // namespace orv
