#pragma once
// The place an exchange dialog opens at when its world has none remembered for it: centred on the
// monitor of the main window it was opened from (the primary monitor without one).
//
//   if (!FMonde.RestaurerPlacement(*this))
//       CentrerFicheEchange(*this);
//
// Threads: the user-interface thread only.

class QWidget;

namespace orv {

void CentrerFicheEchange(QWidget& AFiche);

} // namespace orv
