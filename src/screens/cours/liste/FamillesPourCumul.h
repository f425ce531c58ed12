#pragma once
// The family combo of the course lists' totals mode (the course list and the unplaced-courses
// window): the course families by name, the user's family for totals chosen in it, or else the
// first one made that family; a choice in the combo becomes the user's family for totals.
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

class QComboBox;

namespace orv {

struct IMondeListeCours;

// The combo filled, silently, with the course families by name; AFamilles the family numbers in
// the combo's order.
void RemplirComboFamillesPourCumul(IMondeListeCours& AMonde, QComboBox& ACombo, std::vector<uint32_t>& AFamilles);

// The family at that index of the combo made the user's family for totals; false outside it.
bool ChoisirFamillePourCumul(IMondeListeCours& AMonde, const std::vector<uint32_t>& AFamilles, int32_t AIndex);

} // namespace orv
