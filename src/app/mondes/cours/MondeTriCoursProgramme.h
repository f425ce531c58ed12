#pragma once
// What the course list's sort asks of the floors above, answered over the course operations:
// the course sheet's courses listed before a sort and loaded back (and selected in the list)
// afterwards, through the program's course operations context. The refresh of the current
// display's primary list is left out until the display engine offers one.
//
//   TMondeTriCoursProgramme monde(contexte);   // the context makes its own for its sort
//   TTriListeCoursProgramme tri(&monde);
//
// Threads: the user-interface thread only.

#include "rules/tri/MondeTriCours.h"

namespace orv {

class TContexteOperationsCoursProgramme;

class TMondeTriCoursProgramme : public IMondeTriCours
{
public:
    // AContexte outlives this object.
    explicit TMondeTriCoursProgramme(TContexteOperationsCoursProgramme& AContexte);

    std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() override;
    void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) override;
    void ReinitialiserListePrincipale() override;

private:
    TContexteOperationsCoursProgramme& FContexte;
};

} // namespace orv
