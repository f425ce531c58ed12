#pragma once
// The group relations of a course must agree with its classes, parts and options: one group at
// most, whose composition is exactly the course's audience, on the weeks that audience takes
// part in. VerifierGroupesDuCours says whether a course breaks this and, when asked, repairs
// it through the course service: two groups or more, or a group without any class, part or
// option, lose their relations; a group of another composition loses its relation; the group
// of the right composition keeps, inside the potential weeks, only the weeks of the audience.
// The free-place search, the course creation form and the course services run it after they
// change a course's resources; start-up runs it over a converted base.
//
//   if (TGroupesDuCours::VerifierGroupesDuCours(base, n, false)) ... inconsistent
//   TGroupesDuCours::VerifierGroupesDuCours(base, n, true, &serviceCours);   // repaired
//
// Works on the base handed in; every cursor moved is put back.
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct IServiceCours;

class TGroupesDuCours
{
public:
    TGroupesDuCours() = delete;

    // The first group, by number, whose classes, parts and options are exactly the course's on
    // its potential weeks; 0 when none.
    static uint32_t GroupeDeMemeComposition(TBaseXiOV& ABase, uint32_t ANumeroCours);

    // True when the group relations of the course are inconsistent. With AServiceCours, the
    // repair is asked of it; a refusal of the service leaves the course as it was (the answer is
    // still true). Parents and courses without group: false.
    static bool VerifierGroupesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, IServiceCours* AServiceCours);
    // The same on the course table's current course.
    static bool VerifierGroupesDuCoursCourant(TBaseXiOV& ABase, IServiceCours* AServiceCours);
};

} // namespace orv
