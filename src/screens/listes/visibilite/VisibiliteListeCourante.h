#pragma once
// The main menu's data-filtering commands on the current list: the three tests that enable
// them and the changes they make. Each list kind asks the visibility table of its elements:
// subjects, students, modules and cursus their own table (items by number), the lists of
// teachers, promotions, groups and rooms the resources' (the selection holds relation numbers).
// Other kinds (courses, parents, absences…) keep no visibility: their tests answer false and
// their changes do nothing.
//
//   if (SelectionContientElementNonVisible(contexte, GL_Professeur, selection)) ...
//   DefinirVisibiliteSelection(contexte, GL_Professeur, selection, false);
//   ActualiserApresVisibilite(contexte);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteVisibilite;

bool SelectionContientElementVisible(const TContexteVisibilite& AContexte, TypeGenreListe AListe,
                                     const std::vector<uint32_t>& ASelection);
bool SelectionContientElementNonVisible(const TContexteVisibilite& AContexte, TypeGenreListe AListe,
                                        const std::vector<uint32_t>& ASelection);
bool BaseContientElementNonVisible(const TContexteVisibilite& AContexte, TypeGenreListe AListe);
// Every element of the list's kind (resources: every resource of the list's genres).
void DefinirVisibiliteListeCourante(const TContexteVisibilite& AContexte, TypeGenreListe AListe, bool AVisible);
// The selected elements only.
void DefinirVisibiliteSelection(const TContexteVisibilite& AContexte, TypeGenreListe AListe,
                                const std::vector<uint32_t>& ASelection, bool AVisible);

} // namespace orv
