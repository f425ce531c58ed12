#pragma once
// The course detail of an apprenticeship hour cell: the hour columns of the sub-families of the
// course family "CFA" in the resource lists and the weekly apprenticeship follow-up open it on a
// cell, and it lists, read-only, the courses that the cell counts (the courses of the subjects
// filed under the sub-family, for the row's resource, the selected teachers or everyone, over the
// cell's weeks).
//
//   AfficherDetailCoursRubrique(base, sousFamille, semaines, {professeur});      // a resource list's cell
//   AfficherDetailCoursRubrique(base, sousFamille, semaine, professeurs, true);  // the weekly follow-up
//
// The dialog is made through the skin manager for the call, shown modally and freed before the
// call returns; it changes nothing in the base.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TParametresDetailCours;

// ABase: the base whose courses are listed. ARessources empty: the courses of everyone; several resources: the courses of any of them,
// each once, with the teachers' column. ASuiviHebdomadaire: the weekly apprenticeship follow-up
// is the current display (average weekly durations of mobile unplaced courses). The settings
// are the connected user's and the size class the main window's.
void AfficherDetailCoursRubrique(TBaseXiOV& ABase, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                                 const std::vector<uint32_t>& ARessources, bool ASuiviHebdomadaire = false);
void AfficherDetailCoursRubrique(TBaseXiOV& ABase, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                                 const std::vector<uint32_t>& ARessources, const TParametresDetailCours& AParametres);

} // namespace orv
