#pragma once
// The columns of the cursus list (list kind 4 of the column catalogue): the names of the values
// are the column names in the catalogue. The cursus dialogs sort by three of them.

#include <cstdint>

namespace orv {

enum class TypeColonneCursus : uint8_t {
    ColCursusBidon,
    ColCursusCode,
    ColCursusLibelle,
    ColCursusFamille,
    ColCursusDuree,
    ColCursusPromotions,
    ColCursusProprietaire,
    ColCursusProfil,
    ColCursusVisible
};

} // namespace orv
