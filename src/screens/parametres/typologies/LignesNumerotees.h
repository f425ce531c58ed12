#pragma once
// The records of a settings list, one a row under its fixed rows, in the order shown: the record
// of a data row (1 for the first), of a grid row, and of the selected rows.
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TSXSkinListe;

// 0 past the end.
uint32_t NumeroDeLigneDonnees(const std::vector<uint32_t>& ANumeros, uint32_t ALigne);
// 0 on a fixed row.
uint32_t NumeroDeLigne(const TSXSkinListe& AListe, const std::vector<uint32_t>& ANumeros, int32_t ARow);
std::vector<uint32_t> NumerosSelectionnes(const TSXSkinListe& AListe, const std::vector<uint32_t>& ANumeros);

} // namespace orv
