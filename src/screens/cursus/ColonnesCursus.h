#pragma once
// The columns of the cursus list (list kind 4 of the column catalogue): the names of the values
// are the column names in the catalogue. The cursus dialogs sort by three of them.

#include <cstdint>
#include <span>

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

class TCatalogueColonnes;
enum class TypeEnumereListe : uint8_t;

// The catalogue name of a column of the cursus list: the value's name ("ColCursusCode").
const char* NomColonneCursus(TypeColonneCursus AColonne);

// The columns of the cursus list whose catalogue entry (list kind 4, by the value's name) is
// shown: bit n stands for the value n.
uint16_t ColonnesCursusVisibles(const TCatalogueColonnes& ACatalogue);

// The columns of a curriculum list (cursus, modules) whose catalogue entry of that list kind is
// shown, by ANoms, the catalogue names in the order of the values: bit n stands for the value n.
uint16_t ColonnesVisiblesDuCatalogue(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                     std::span<const char* const> ANoms);

} // namespace orv
