#pragma once
// A skin font merged into a control's font part by part: name, size, style and colour are each
// copied only where they differ, so an unchanged font does not move the control's layout.

#include <QFont>

#include <cstdint>

namespace orv {

struct TPoliceSkin;

// True when something changed.
bool FusionnerPoliceSkin(QFont& APolice, int32_t& ACouleur, const TPoliceSkin& AModele);

} // namespace orv
