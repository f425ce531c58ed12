#pragma once
// The columns of the letter-template list; their names are the column catalogue's entries of
// that list (ColCourrierBidon marks where the list's entries begin and is never shown;
// ColCourrierDefaut is catalogued only and never added to the list).

#include <cstdint>

namespace orv {

enum class TypeColonneCourrier : uint8_t { ColCourrierBidon, ColCourrierLibelle, ColCourrierCategorie, ColCourrierDefaut };
inline constexpr int32_t NombreColonnesCourrier = 4;

} // namespace orv
