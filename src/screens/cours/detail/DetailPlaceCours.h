#pragma once
// The detail of the occurrences of courses, one row per course and week, shown modally:
//
//   AfficherDetailPlaceCours(contexte, cours, DomainePlein, true, true);   // one course
//   AfficherDetailPlacesCours(contexte, cours, semaines, true, true);      // several, each its weeks
//
// AAvecCoursSurFerie false leaves out the occurrences on public holidays, AAvecCoursNonPlaces
// false the courses not placed. The current display is refreshed once the window is closed.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

struct TContexteDetailPlaceCours;

void AfficherDetailPlaceCours(const TContexteDetailPlaceCours& AContexte, uint32_t ACours, const TypeDomaine& ADomaine,
                              bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces, QWidget* AParent = nullptr);
// ACours and ADomaines of equal length.
void AfficherDetailPlacesCours(const TContexteDetailPlaceCours& AContexte, const std::vector<uint32_t>& ACours,
                               const std::vector<TypeDomaine>& ADomaines, bool AAvecCoursSurFerie,
                               bool AAvecCoursNonPlaces, QWidget* AParent = nullptr);

} // namespace orv
