#pragma once
// Which parents a user may see while his data filter is on, and the parents a list starts
// from: a parent passes when the filter is off, or when one of his students is visible to the
// user (a parent without students never passes the filter).
//
//   if (ParentVisibleSelonFiltrage(contexte, numero)) ...
//   std::vector<uint32_t> extraits = NumerosParentsSelonExtraction(contexte, TypeExtractionParents::Extraits);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;

bool ParentVisibleSelonFiltrage(const TContexteListesPersonnes& AContexte, uint32_t ANumero);

// The parents in the user's extracted set, those outside it, or all of them.
enum class TypeExtractionParents : uint8_t { Extraits, NonExtraits, Tous };

// The numbers, ascending, of the parents of that kind that pass ParentVisibleSelonFiltrage.
std::vector<uint32_t> NumerosParentsSelonExtraction(const TContexteListesPersonnes& AContexte,
                                                    TypeExtractionParents AGenre);

} // namespace orv
