#pragma once
// The stored parents a new parent's typed identity may stand for: the walk of the parents' index
// by name, first names, first address line and civility from what was typed, up to the first
// parent of another name. A parent matches when its name equals the typed one without regard to
// case, its civility the typed one (when one was typed) and its first names the typed ones
// exactly (when some were typed); the student's other parent is never proposed.
//
//   std::vector<uint32_t> c = ChercherCandidatsResponsables(table, tape, autre);
//
// The walk starts at the index's lower bound, so its cost grows with the parents of that name,
// not with the table.

#include <cstdint>
#include <vector>

namespace orv {

class TXiResponsable;
struct TypeResponsable;

// The matching parents in the index's order.
std::vector<uint32_t> ChercherCandidatsResponsables(TXiResponsable& ATable, const TypeResponsable& ATape,
                                                    uint32_t AAutreResponsable);

} // namespace orv
