#pragma once
// The break lines every grid of the open base draws from the half-board settings: the half-day
// row always, and the lunch rows when the lunch break is kept. Which slices get the lunch line is
// the grid's own choice (every slice, or those whose resource kind keeps the break).

#include "controls/grillemodele/PositionGrille.h"

#include <cstdint>
#include <vector>

namespace orv {

class TParametresDemiPension;

// Fills the half-day row and, when the lunch break is kept, the two lunch rows; answers whether
// it is kept (the caller then chooses the slices). Everything is emptied first; no settings
// leave everything empty.
bool LignesDemiPension(const TParametresDemiPension* AParametres, std::vector<int32_t>& ATranchesDP,
                       std::vector<TypeHoraire>& AHorairesDP, std::vector<TypeHoraire>& AHorairesDJ);

} // namespace orv
