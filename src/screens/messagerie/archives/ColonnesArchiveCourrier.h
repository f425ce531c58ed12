#pragma once
// The columns of the archive of sent letters; their names are the column catalogue's entries of
// that list (ColArcCourrierBidon marks where the list's entries begin and is never shown).

#include <cstdint>

namespace orv {

enum class TypeColonneArchiveCourrier : uint8_t {
    ColArcCourrierBidon,
    ColArcCourrierClasse,
    ColArcCourrierDestinataire,
    ColArcCourrierCible,
    ColArcCourrierDate,
    ColArcCourrierModele,
    ColArcCourrierCategorie,
    ColArcCourrierCumul
};
inline constexpr int32_t NombreColonnesArchiveCourrier = 8;

} // namespace orv
