#pragma once
// IMondePlanningGrilles: what the planning displays of a grid set (the weekly planning, the
// resource planning and the general planning) reach alike outside their grids: beside what every
// display of a grid set reaches (IMondeGrillesAffichees), the course sheet (its courses, narrowed
// to those of the shown resources, shown) and the main menu's grid commands. IMondePlanningHebdo
// and IMondePlannings add what their display alone asks; the program answers them
// (app/mondes/hebdo, app/mondes/plannings).
//
// Threads: the user-interface thread only.

#include "screens/planning/cadres/MondeGrillesAffichees.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TFrameEnsembleGrille;

class IMondePlanningGrilles : public IMondeGrillesAffichees
{
public:
    // ---- the course sheet
    virtual std::vector<uint32_t> CoursFiche() { return {}; }
    // The sheet keeps only the courses those resources have in those weeks; answers them.
    virtual std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine)
    {
        (void)ARessources;
        (void)ADomaine;
        return {};
    }
    // Shown, unless it holds nothing.
    virtual void AfficherFicheCours() {}

    // The main menu's grid commands act on that set (none: they do nothing).
    virtual void LierMenus(TFrameEnsembleGrille* AEnsemble) { (void)AEnsemble; }
};

} // namespace orv
