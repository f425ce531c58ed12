/*
 * Brings gathered numbers into ascending order without duplicates, as a vector or as a set.
 */
#pragma once
// Sorting the numbers a query gathers: ascending, each once.

#include "values/conteneurs/EnsembleCardinal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv::detail {

inline std::vector<uint32_t> TrierSansDoublon(std::vector<uint32_t> ANumeros)
{
    std::sort(ANumeros.begin(), ANumeros.end());
    // std::unique drops only adjacent equals, so the sort comes first: {7, 3, 7} becomes {3, 7,
    // 7}, then {3, 7}.
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

inline EnsembleCardinal EnEnsemble(const std::vector<uint32_t>& ANumeros)
{
    EnsembleCardinal e;
    e.AffecterValeursTriees(TrierSansDoublon(ANumeros));
    return e;
}

} // namespace orv::detail
