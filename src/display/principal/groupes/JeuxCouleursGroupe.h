#pragma once
// The default colour set of a work group, taken by name from the catalogue of colour sets.

#include "controls/skin/JeuxCouleurs.h"

namespace orv {

class TSXGroupeDeTravail;

// Writes the named set as the work group's default (and current, unless the tree is greyed).
void AppliquerJeuCouleursDefaut(TSXGroupeDeTravail& AGroupe, const char* ANomJeu);

} // namespace orv
