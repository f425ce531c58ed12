#pragma once
// The n-th selected student in alphabetical order (name, first name, date of birth), not in the
// order of selection: the record screens and the owner dialog ask for the first one.
//
//   uint32_t premier = NumeroEleveSelectionneDeRang(base, selection, 1);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// 0 when fewer than ARang students are selected (ARang from 1).
uint32_t NumeroEleveSelectionneDeRang(TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection, uint32_t ARang);
// The same, the student table's cursor moved onto that student; false when there is none.
bool AccederEleveSelectionneDeRang(TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection, uint32_t ARang);

} // namespace orv
