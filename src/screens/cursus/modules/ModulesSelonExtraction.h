#pragma once
// The modules a list, a selection, a count or an export works on: every module of the base that
// the user's visibility filter lets through, by extraction state.
//
//   NumerosModulesSelonExtraction(contexte, visibles, 0);   // the extracted ones
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteCursus;

// AGenre 0: the modules of the user's extracted set; 1: the others; 2: all of them; only those
// AVisibleSelonFiltrage accepts (empty: all). Ascending, each once; empty for another genre.
std::vector<uint32_t> NumerosModulesSelonExtraction(const TContexteCursus& AContexte,
                                                    const std::function<bool(uint32_t)>& AVisibleSelonFiltrage,
                                                    int32_t AGenre);

} // namespace orv
