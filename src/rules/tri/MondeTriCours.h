#pragma once
// What the sort of the course list asks of the floors above it: keeping the course sheet
// across a sort (its courses listed without redundant children before, loaded back and
// selected in the list afterwards, through the course operations) and making the current
// display's primary list count its rows again. The course operations and the display engine
// answer it; the caller of a sort hands it in the sort's context (a test hands its fake).
//
//   TContexteTriCours contexte(base, parametres);
//   contexte.Monde = &monde;                 // not owned; nullptr: nothing kept, nothing refreshed
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class IMondeTriCours
{
public:
    virtual ~IMondeTriCours() = default;
    // The courses of the course sheet, without the children whose parent is also there.
    virtual std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() = 0;
    // Loads those courses back into the course sheet and selects them in the list.
    virtual void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) = 0;
    // The current display's primary list, when it has one, counts its rows again.
    virtual void ReinitialiserListePrincipale() = 0;
};

} // namespace orv
