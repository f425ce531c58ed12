#pragma once
// TMondePlanningsProgramme: the program's answers to the resource planning and the general
// planning over the open base: the connected user's settings, the frames' world of the course
// grids, the rows selected in the current list, the main window's course sheet (narrowed, shown,
// restored), the selection box of the general planning and the waiting box. Its family
// (CreerEcransPlannings) registers both display forms over it and makes it while a base is open.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "app/mondes/grille/MondePlanningGrillesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/plannings/MondePlannings.h"

#include <memory>

namespace orv {

// What start-up hands the plannings' world.
using TSourcesPlannings = TSourcesGrillesProgramme;

class TMondePlanningsProgramme final : public TMondePlanningGrillesProgramme<IMondePlannings>
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                             TContexteOperationsCoursProgramme& AOperations, TSourcesPlannings ASources = {});

    // The rows selected in the current list, in the list's order, as the resources they name;
    // without any, the list's current element.
    std::vector<TypeRessourceEx> RessourcesSelectionnees() override;
    std::vector<uint32_t> RessourcesFiche() override;
    std::vector<uint32_t> RetablirCoursFiche() override;
    void MasquerFicheCours() override;
    bool ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                           TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies) override;
};

} // namespace orv
