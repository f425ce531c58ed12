#pragma once
// The columns of the printed module list (list kind "ListeImpressionModule" of the column
// catalogue): their kind is their rank in this list; a name the list lacks counts as the
// placeholder column.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeColonneModuleImp : uint8_t {
    ColModuleBidon,
    ColModuleCode,
    ColModuleLibelle,
    ColModuleFamille,
    ColModuleDuree,
    ColModuleCursus,
    ColModuleProprietaire,
    ColModuleProfil,
    ColModuleVisible
};

inline constexpr int32_t NombreColonnesModuleImp = int32_t(TypeColonneModuleImp::ColModuleVisible) + 1;

// The catalogue name ("ColModuleCode").
QString NomColonneModuleImp(TypeColonneModuleImp AColonne);
// The column of that name; ColModuleBidon for any other name.
TypeColonneModuleImp ColonneModuleImpDeNom(const QString& ANom);

} // namespace orv
