#pragma once
// IMondePlanningHebdo: what the weekly planning display reaches outside its grids: what every
// planning of a grid set reaches (IMondePlanningGrilles), the resource selected in the current
// list, the course sheet given back its own courses and hidden, and the processing parameters.
// The program answers it (app/mondes/hebdo); tests a small fake.
//
// Threads: the user-interface thread only.

#include "screens/planning/cadres/MondePlanningGrilles.h"
#include "values/conteneurs/RessourceEx.h"

namespace orv {

class IMondePlanningHebdo : public IMondePlanningGrilles
{
public:
    // The current article of the current list as a resource; the empty resource when none.
    virtual TypeRessourceEx RessourceSelectionnee() = 0;
    // The sheet goes back to its own courses and is hidden.
    virtual void RestaurerFicheCours() {}
    virtual void ViderParametresTraitement() {}
};

} // namespace orv
