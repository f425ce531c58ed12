#pragma once
// TMondePlanningHebdoProgramme: the program's answers to the weekly planning display over the open
// base: the connected user's settings, the frames' world of the course grids, the current list's
// selected element, the main window's course sheet (narrowed, shown, restored) and the waiting box.
// Its family (CreerEcransPlanningHebdo) registers the display form over it and makes it while a
// base is open.
//
// Threads: the user-interface thread only.

#include "app/mondes/grille/MondePlanningGrillesProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/hebdo/MondePlanningHebdo.h"

#include <memory>

namespace orv {

// What start-up hands the weekly planning's world.
using TSourcesPlanningHebdo = TSourcesGrillesProgramme;

class TMondePlanningHebdoProgramme final : public TMondePlanningGrillesProgramme<IMondePlanningHebdo>
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningHebdoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TContexteOperationsCoursProgramme& AOperations, TSourcesPlanningHebdo ASources = {});

    // The element selected in the current list's entry of the lists' state.
    TypeRessourceEx RessourceSelectionnee() override;
    void RestaurerFicheCours() override;
};

} // namespace orv
