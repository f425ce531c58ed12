#pragma once
// The rounded outline of the skinned bars and panels.

class QWidget;

namespace orv {

// A rounded rectangle from (0, 0) to (width + 1, height + 1) with corners of 5 by 5 pixels
// while the control has a skin record; no outline otherwise.
void AppliquerContourArrondi(QWidget& AControle, bool AAvecEnregistrement);

} // namespace orv
