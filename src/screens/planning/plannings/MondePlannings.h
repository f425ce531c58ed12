#pragma once
// IMondePlannings: what the resource planning and the general planning reach outside their grids:
// what every planning of a grid set reaches (IMondePlanningGrilles), the resources selected in the
// current list, the resources of the course sheet's courses, the sheet given back its own courses
// and hidden, the selection box of the general planning and the lists' stored sorts. The program
// answers it (app/mondes/plannings); tests a fake.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "screens/planning/cadres/MondePlanningGrilles.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

// What the general planning remembers of the last selection box of one resource kind, even when
// the box was cancelled: the sort chosen (its label and its rank among the labels) and whether
// only the extracted resources were offered.
struct TMemoireSelecPlanningGeneral
{
    QString CaptionTri;
    int32_t NoTri = 0;
    bool QueLesExtraits = false;
};

class IMondePlannings : public IMondePlanningGrilles
{
public:
    // The resources of the rows selected in the current list, in the list's order; a resource
    // reached through two rows may come twice.
    virtual std::vector<TypeRessourceEx> RessourcesSelectionnees() { return {}; }

    // ---- the course sheet
    // The resources of the sheet's courses.
    virtual std::vector<uint32_t> RessourcesFiche() { return {}; }
    // The sheet goes back to its own courses; answers them.
    virtual std::vector<uint32_t> RetablirCoursFiche() { return CoursFiche(); }
    virtual void MasquerFicheCours() {}

    // ---- the general planning's selection box
    // Offers the resources of that kind that the planning does not show (ARelationsAffichees:
    // their relation records) and updates AMemoire whatever the answer; true with the chosen
    // resources when the box was validated.
    virtual bool ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                                   TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies)
    {
        (void)AGenre;
        (void)ARelationsAffichees;
        (void)AMemoire;
        AChoisies.clear();
        return false;
    }
    // The lists of classes, teachers and rooms take the user's stored sort again.
    virtual void AppliquerTrisListes() {}
};

} // namespace orv
