#pragma once
// IMondeAffichageIndispo: what the unavailability displays reach outside their grids: beside what
// every display of a grid set reaches (IMondeGrillesAffichees), the session the painted changes
// are stored through, the articles selected in the current display's list and the courses
// selected in the course list. The program answers it (app/mondes/indispo); tests a small fake.
//
// Threads: the user-interface thread only.

#include "screens/planning/cadres/MondeGrillesAffichees.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeGrilleIndispo;

class IMondeAffichageIndispo : public IMondeGrillesAffichees
{
public:
    virtual IMondeGrilleIndispo& GrilleIndispo() = 0;
    // The articles selected in the current display's list, in the order of the selection.
    virtual std::vector<uint32_t> SelectionListe() = 0;
    // The courses selected in the course list.
    virtual std::vector<uint32_t> CoursSelectionnes() = 0;
};

} // namespace orv
