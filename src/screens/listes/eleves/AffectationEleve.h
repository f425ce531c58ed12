#pragma once
// Whether a student may be put in a class or a TD given the classes, TDs and options he already
// follows: a part he follows that the part's class links by students (or, across classes, the
// establishment's setting) must be compatible with the new one: no linked group in common, no
// course at the same places in the same weeks. Used by the assignment of students to promotions,
// the student selection list and the student service before it links two parts.
//
//   std::vector<uint32_t> comparees;
//   if (!VerifierAffectationEleve(base, eleve, td, &comparees, date)) ... refused ...
//
// Dates are day numbers (0: no date, every membership counts).
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

// Whether R and T cannot be followed together: false when they are one; true when a group links
// both, or when a course of R meets a course of T at the same places in the same weeks.
bool RessourcesIncompatibles(TBaseXiOV& ABase, uint32_t AR, uint32_t AT);
// The same with R the resource table's current article (the cursor is kept).
bool RessourceCouranteIncompatibleAvec(TBaseXiOV& ABase, uint32_t AT);

// True when the student may join the resource; ARessources (when given) receives, ascending, the
// student's resources that were compared.
bool VerifierAffectationEleve(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, std::vector<uint32_t>* ARessources,
                              TDateTime ADate);
bool AffectationEleveEstCoherente(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, TDateTime ADate);
// True as soon as one of the resources accepts the student; false for none.
bool UneAffectationEleveEstCoherente(TBaseXiOV& ABase, uint32_t AEleve, const std::vector<uint32_t>& ARessources, TDateTime ADate);
// Removes from the set the students no resource accepts; true when none was removed. An empty
// set or no resource answers false and leaves the set as it is.
bool FiltrerElevesAffectables(TBaseXiOV& ABase, std::set<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources, TDateTime ADate);

// Whether R1 and R2 share a student other than S.
bool ExistentAutresElevesEnCommun(TBaseXiOV& ABase, uint32_t AR1, uint32_t AR2, uint32_t AEleve);

} // namespace orv
