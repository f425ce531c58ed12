#pragma once
// Empties a pop-up menu before it is filled again: every item is removed and freed.

class QMenu;

namespace orv {

void ViderMenuPopup(QMenu& AMenu);

} // namespace orv
