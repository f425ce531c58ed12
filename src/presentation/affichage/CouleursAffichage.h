#pragma once
// Colours of the cells: a stored TColor (0x00BBGGRR, or a system colour resolved through the
// desktop scheme) as Qt paints it, and the text colour that reads best on it
// (CouleurTexteSurFond of the controls, controls/socle/Couleurs.h).

#include "data/sql/Couleur.h"

#include <QColor>

namespace orv {

QColor EnQColor(TColor ACouleur);
// White or black on that background.
TColor ContrasteDeCouleur(TColor ACouleur);

} // namespace orv
