#pragma once
// The columns of the parents list, in the order of the positions the user's sort fields and
// column choices store (the positions of screens/planning/traitements/ListeParents.h).

#include <cstdint>

namespace orv {

enum class TypeColonneParents : uint8_t {
    ColParentsBidon,
    ColParentsCivilite,
    ColParentsNom,
    ColParentsPrenom,
    ColParentsProfession,
    ColParentsSituation,
    ColParentsAdresse,
    ColParentsCodePostal,
    ColParentsVille,
    ColParentsPays,
    ColParentsTelFixe,
    ColParentsTelPortIndicatif,
    ColParentsTelPort,
    ColParentsTelBureau,
    ColParentsEmail,
};
inline constexpr int32_t NombreColonnesParents = 15;

} // namespace orv
